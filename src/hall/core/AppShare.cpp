/*
 * Passes a share to the channel's plug-in, filling in a default when the caller gives none, and
 * words the result. Without a plug-in share returns at once and the callback is not called.
 */
#include "hall/core/AppShare.h"

#include "base/Settings.h"
#include "engine/FileUtils.h"
#include "hall/config/ClientString.h"
#include "host/ConfigStore.h"
#include "host/channel/ChannelSdk.h"

namespace qx::AppShare {

namespace {

ShareInfo defaultShare() {
    const std::string brand = "Vevudi";
    const std::string site = theConfigStore->expandUrl(theSettings->string("plugins.share_site"));
    return {.title = brand,
            .titleUrl = site,
            .text = brand,
            .description = brand,
            .content = brand,
            .imagePath = "images/addin/game/logo/icon.png",
            .imageUrl = site,
            .site = site,
            .siteUrl = site,
            .url = site};
}

}  // namespace

bool hasAppShare() { return theChannelSdk->getSharePlugin() != nullptr; }

void share(std::optional<ShareInfo> info, ShareCallback callback) {
    if (!hasAppShare()) return;
    if (!info) info = defaultShare();
    // The plug-in gets the path the file search found. If the picture is missing, the path becomes
    // empty and the share goes ahead.
    if (!info->imagePath.empty()) info->imagePath = theFileUtils->find(info->imagePath).value_or("").string();
    theChannelSdk->getSharePlugin()->share(*info, std::move(callback));
}

const char* resultText(ShareResult result) {
    switch (result) {
    case kShareSuccess: return ClientString::STRING_SHARE_SUCCEED;
    case kShareFail: return ClientString::STRING_SHARE_FAIL;
    case kShareCancel: return ClientString::STRING_SHARE_CANCEL;
    // A timeout leaves the switch and gets the network text, like a value outside the listed
    // cases.
    case kShareTimeOut: break;
    }
    return ClientString::STRING_SHARE_NETWORK_REEOR;
}

}  // namespace qx::AppShare
