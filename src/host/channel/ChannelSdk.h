// The plug-ins that the distribution channel brings, chosen by the [plugins] settings. A getter gives null
// where the channel has none, and the desktop build has none at all.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

class AdsPlugin;
class AnalyticsMgr;
class PayPlugin;
class SharePlugin;
class UserPlugin;

class PushPlugin {
public:
    // Empty while the channel has handed out none.
    std::string getToken() const;
};

// The channel's own customer service, for channels that bring one; simulated by a sheet.
class ServicePlugin : public Owner {
public:
    void start();
};

class ChannelSdk {
public:
    ChannelSdk();
    ~ChannelSdk();

    UserPlugin* getUserPlugin() const { return _user.get(); }
    std::vector<PayPlugin*> getIAPPlugins() const;
    SharePlugin* getSharePlugin() const { return _share.get(); }
    AdsPlugin* getAdsPlugin() const { return _ads.get(); }
    PushPlugin* getPushPlugin() const { return _push.get(); }
    ServicePlugin* getServicePlugin() const { return _service.get(); }

private:
    Installed<AnalyticsMgr> _analytics;
    std::unique_ptr<UserPlugin> _user;
    std::vector<std::unique_ptr<PayPlugin>> _pay;
    std::unique_ptr<SharePlugin> _share;
    std::unique_ptr<AdsPlugin> _ads;
    std::unique_ptr<PushPlugin> _push;
    std::unique_ptr<ServicePlugin> _service;
};

inline Singleton<ChannelSdk> theChannelSdk;

// The result that a "plugins.*_result" setting dictates; nothing while it leaves the choice to the player.
std::optional<int> forcedResult(std::string_view setting);

}  // namespace qx
