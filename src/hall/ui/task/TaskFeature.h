// The task centre and the lobby's button that opens it with the count of rewards waiting there.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class TaskBtnLayer : public ShortcutBtnLayer {
public:
    // A count of two digits takes a larger badge.
    static constexpr int LARGE_COUNT = 10;
    static constexpr float LARGE_SCALE = 1.3F;

    TaskBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
    void registEvent() override;
    void onEnter() override { showCount(); }
    void showCount();
};

void registerTaskCentre();

}  // namespace qx
