// Lets the user share to a WeChat friend or to the moments. The opener gives each button its record and handles
// the result; the chooser stays open until the user closes it.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/ShareReporter.h"

namespace qx {

class ShareSelectLayer : public DialogBase {
public:
    void setWechatShareInfo(ShareInfo info, ShareCallback callback = {});
    void setWCMomentsShareInfo(ShareInfo info, ShareCallback callback = {});
    void onClose() override { dismiss(); }

private:
    struct Choice {
        SharePlatform platform;
        std::optional<ShareInfo> info;
        ShareCallback callback;
    };

    void onInit() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void share(const Choice& choice);

    Choice _wechat{SharePlatform::Friend};
    Choice _moments{SharePlatform::Moments};
    ShareReporter _reporter;
};

}  // namespace qx
