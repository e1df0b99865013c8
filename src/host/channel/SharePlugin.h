// The share plug-in of the distribution channel. It is simulated: a sheet shows what would be shared.
#pragma once

#include "base/Callback.h"

#include <string>

namespace qx {

enum ShareResult : int { kShareSuccess = 0, kShareFail = 1, kShareCancel = 2, kShareTimeOut = 3 };

enum class SharePlatform { Friend = 1, Moments = 2 };
enum class ShareType { Link = 1, Picture = 2 };

struct ShareInfo {
    std::string title;
    std::string titleUrl;
    std::string text;
    std::string description;
    std::string content;
    std::string imagePath;
    std::string imageUrl;
    std::string site;
    std::string siteUrl;
    std::string url;
    ShareType type = ShareType::Link;
    SharePlatform platform = SharePlatform::Friend;
    int enterId = 0;  // where the share was started
    std::string enterName;
};

using ShareCallback = Callback<void(ShareResult)>;

class SharePlugin : public Owner {
public:
    void share(const ShareInfo& info, ShareCallback callback);
    const ShareInfo& lastShare() const { return _last; }

private:
    ShareInfo _last;
};

}  // namespace qx
