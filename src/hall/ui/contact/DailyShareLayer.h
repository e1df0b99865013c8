// Shares the channel's page to a chat friend or to the moments; a share counts toward the daily share quest until
// that quest is rewarded, which the dialog then celebrates.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "host/channel/SharePlugin.h"

namespace qx {

class DailyShareLayer : public DialogBase {
public:
    static constexpr const char* NAME = "DailyShareLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/daily_share_layer.csb";
    // What the celebration shows when the quest's own package is not known.
    static constexpr std::int64_t SHOWN_REWARD = 1000;

    DailyShareLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void share(SharePlatform platform);
    void onShared(ShareResult result);

    int _questId = 0;
    bool _rewarded = true;
    std::int64_t _shareId = 0;
    ShareInfo _lastShare;
};

}  // namespace qx
