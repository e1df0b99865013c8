// The plug-ins that the distribution channel brings, chosen by the [plugins] settings. A getter gives null
// where the channel has none, and the desktop build has none at all.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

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

class ChannelSdk : public Owner {
public:
    ChannelSdk();
    ~ChannelSdk();

    UserPlugin* getUserPlugin() const { return _user.get(); }
    std::vector<PayPlugin*> getIAPPlugins() const;
    SharePlugin* getSharePlugin() const { return _share.get(); }
    AdsPlugin* getAdsPlugin() const { return _ads.get(); }
    PushPlugin* getPushPlugin() const { return _push.get(); }

    // The device's inbox: shows a simulated text message at the top of the screen.
    void receiveSms(const std::string& phone, const std::string& text);
    // What the system shows for the app, outside the app's own screens.
    void showNotice(const std::string& title, const std::string& text);

private:
    Installed<AnalyticsMgr> _analytics;
    std::unique_ptr<UserPlugin> _user;
    std::vector<std::unique_ptr<PayPlugin>> _pay;
    std::unique_ptr<SharePlugin> _share;
    std::unique_ptr<AdsPlugin> _ads;
    std::unique_ptr<PushPlugin> _push;
};

inline Singleton<ChannelSdk> theChannelSdk;

}  // namespace qx
