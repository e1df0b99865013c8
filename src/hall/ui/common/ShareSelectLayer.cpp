/*
 * Ties two buttons to two share records, which the opener sets separately, and hands the tapped
 * one to the reporter with its platform and callback.
 */
#include "hall/ui/common/ShareSelectLayer.h"

#include "base/Log.h"

namespace qx {

void ShareSelectLayer::setWechatShareInfo(ShareInfo info, ShareCallback callback) {
    _wechat.info = std::move(info);
    _wechat.callback = std::move(callback);
}

void ShareSelectLayer::setWCMomentsShareInfo(ShareInfo info, ShareCallback callback) {
    _moments.info = std::move(info);
    _moments.callback = std::move(callback);
}

void ShareSelectLayer::onInit() {
    loadRoot("ui/ui_3/share_layer.csb");
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
    onClick("wechat_btn", [this] { share(_wechat); });
    onClick("wechat_moments_btn", [this] { share(_moments); });
}

void ShareSelectLayer::share(const Choice& choice) {
    // The true marks the platform as picked by the user. A button without a record only writes a
    // log line.
    if (choice.info) return _reporter.share(*choice.info, true, choice.platform, choice.callback);
    log::info("{} shareInfo is nil", choice.platform == SharePlatform::Friend ? "WeChat" : "WeChat Moments");
}

}  // namespace qx
