/*
 * Remembers the share, then answers with a dictated code or with the player's choice on a sheet.
 * lastShare therefore also tells of a share that was cancelled or failed.
 */
#include "host/channel/SharePlugin.h"

#include "engine/FileUtils.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/ChannelSheet.h"

namespace qx {

void SharePlugin::share(const ShareInfo& info, ShareCallback callback) {
    _last = info;
    if (const auto code = forcedResult("plugins.share_result")) {
        theLoop->post(this, [callback, code] { callback(static_cast<ShareResult>(*code)); });
        return;
    }
    // A picture share whose file is missing falls back to the title and text.
    const bool isPicture = info.type == ShareType::Picture && theFileUtils->isFileExist(info.imagePath);
    ChannelSheet::show({.title = info.platform == SharePlatform::Moments ? "模拟分享到朋友圈" : "模拟分享给好友",
                        .headline = info.title,
                        .detail = isPicture ? "" : info.text,
                        .confirm = "发送",
                        .picture = isPicture ? info.imagePath : ""},
                       {this, [callback](bool sent) { callback(sent ? kShareSuccess : kShareCancel); }});
}

}  // namespace qx
