// What only the device knows or can do. The [phone] settings stand for the phone; a platform that lacks
// an operation gives its fixed default.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

#include <optional>
#include <string>

namespace qx {

// The insets that keep content clear of a screen's cut-outs, in design units.
struct SafeOffset {
    float x = 0;
    float y = 0;
};

// The channels that the lobby tells apart. Release is also the channel of an unknown package.
enum class AppChannel { Release, HuaWei, XiaoMi, Oppo, Vivo, MeiZu, AppStore, Zuzez };

// How a channel's name is compared: as it is spelled, or in any case (the store channel "vivo" is spelled both ways).
enum class ChannelCase { Exact, Any };

class QxAppHelper : public Owner {
public:
    // "release", "HuaWei", "XiaoMi", "Oppo", "Vivo", "MeiZu" or "appstore"; fixed for the run.
    const std::string& getAppChannel();
    // The one test of the app's channel: whether it is that channel.
    bool isAppChannel(AppChannel channel, ChannelCase compared = ChannelCase::Exact);
    static std::string_view channelName(AppChannel channel);
    // The promotion code that the app was first started with.
    std::string getSpm() const;
    std::string getDeviceName() const;
    std::string getMacAddress() const;
    std::optional<std::string> getMacAddress2() const;
    std::string getMetaValue(const std::string& name) const;
    std::string getMetaInfo(const std::string& name) const { return getMetaValue(name); }
    std::string getSchemeInfo() const;
    std::string getStringFromClipboard() const;
    double getLatitude() const;
    double getLongitude() const;
    SafeOffset getSafeOffset() const;
    bool isInstalApp(const std::string& packageName) const;
    bool openWechat() const;

    // Each tells whether the device took the request.
    // The chosen picture arrives as EVENT_CUSTOM_FACE_CHOOSED.
    bool uploadFace();
    bool statrDownloadApk(const std::string& url);
    bool openWebView(const std::string& url);
    // Keeps a picture that the caller has written in the user's album.
    bool captureScreen(const std::string& imagePath);
    bool forceClose();
    bool tryRequestNotificationPermission();

private:
    std::optional<std::string> _appChannel;
};

inline Singleton<QxAppHelper> theQxAppHelper;

}  // namespace qx
