// Starts shares and reports their showing and their outcome to the analytics.
// An outcome is reported under the share that was started last.
#pragma once

#include "host/channel/SharePlugin.h"

namespace qx {

class ShareReporter : public Owner {
public:
    // isCustom tells that the user picked the platform in our own chooser.
    void share(const ShareInfo& info, bool isCustom, SharePlatform platform, ShareCallback callback);

private:
    std::int64_t _shareId = 0;
    ShareInfo _shareInfo;
};

}  // namespace qx
