#include "hall/core/AppShare.h"

#include "base/Settings.h"
#include "engine/FileUtils.h"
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
    if (!info->imagePath.empty()) info->imagePath = theFileUtils->find(info->imagePath).value_or("").string();
    theChannelSdk->getSharePlugin()->share(*info, std::move(callback));
}

}  // namespace qx::AppShare
