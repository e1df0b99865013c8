// The versions of the app, the lobby and its resources, and the check for a newer app with the way to get it.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class CheckVerLayer : public DialogBase {
public:
    static constexpr const char* UPDATE_PLUGIN = "UpdatedVersion";

    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override;

    void showNewVersion();
    void showUpToDate();
    void showCheckFailed();
    void onCheck();
    void onCheckAnswer(bool ok, const QxApiResult& answer);
    void onUpdate();
};

}  // namespace qx
