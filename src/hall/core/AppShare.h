// Shares a link or a picture through the channel's share plug-in.
#pragma once

#include "host/channel/SharePlugin.h"

#include <optional>

namespace qx::AppShare {

// Screens hide their share buttons without it.
bool hasAppShare();
// Without a record, the app itself is shared. Without a plug-in nothing happens, and the callback is never called.
void share(std::optional<ShareInfo> info, ShareCallback callback = {});
// What the player is told of a share's outcome.
const char* resultText(ShareResult result);

}  // namespace qx::AppShare
