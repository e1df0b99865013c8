// The question before the app quits; OK ends the process at once.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class CloseLayer : public DialogBase {
public:
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }
};

}  // namespace qx
