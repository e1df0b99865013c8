/*
 * Answers questions about the device from settings, the desktop layer and the platform, and passes
 * requests on to them. Each operation first tests the platform and falls back to a fixed answer
 * where it is not offered. The channel is kept in memory after the first question, while the
 * promotion code is kept in the user's stored values. Pictures and messages go out through events,
 * routes, notices and the loop.
 */
#include "hall/config/QxAppHelper.h"

#include "base/Http.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "hall/config/HallConstants.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/routes/UserCentreRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/ConfigStore.h"
#include "host/MessageBoxLayer.h"
#include "host/channel/SystemNotice.h"

namespace qx {

namespace {

constexpr const char* UNKNOWN_MAC = "02:00:00:00:00:00";
constexpr const char* WECHAT_PACKAGE = "com.tencent.mm";
// An inset up to this is no cut-out.
constexpr double NEGLIGIBLE_INSET = 5;

bool isAndroid() { return theConfigStore->GetPlatform() == Platform::Android; }
// Every platform but Windows counts as a phone, so this is wider than the Android test.
bool isPhone() { return theConfigStore->GetPlatform() != Platform::Windows; }

// The setting's value where the platform has the operation and the phone an answer.
std::string ask(bool available, std::string_view setting, std::string_view fallback = {}) {
    const std::string value = available ? theSettings->string(setting) : "";
    // An operation that is not available and a setting that is empty end the same way, with the
    // fallback.
    return value.empty() ? std::string(fallback) : value;
}

bool copyToAlbum(const std::string& imagePath) {
    // The picture is read whole before anything is written, so an unreadable source leaves the
    // album untouched.
    const auto picture = theFileUtils->read(imagePath);
    // Only the file name is kept from the source path, so the copy lands directly in the album
    // folder.
    return picture && writeFile(thePaths->data / "album" / Path(imagePath).filename(), *picture);
}

}  // namespace

const std::string& QxAppHelper::getAppChannel() {
    if (!_appChannel) _appChannel = isPhone() ? theConfigStore->GetChannel() : "";
    // An empty name becomes the release channel here, so callers never get an empty one. That
    // covers both Windows and a phone without a channel.
    if (_appChannel->empty()) _appChannel = channelName(AppChannel::Release);
    return *_appChannel;
}

bool QxAppHelper::isAppChannel(AppChannel channel, ChannelCase compared) {
    const std::string& name = getAppChannel();
    // Both sides are lowered, since the listed names mix cases: "vivo" then equals "Vivo".
    if (compared == ChannelCase::Any) return text::toLower(name) == text::toLower(channelName(channel));
    return name == channelName(channel);
}

std::string_view QxAppHelper::channelName(AppChannel channel) {
    switch (channel) {
    case AppChannel::Release: return "release";
    case AppChannel::HuaWei: return "HuaWei";
    case AppChannel::XiaoMi: return "XiaoMi";
    case AppChannel::Oppo: return "Oppo";
    case AppChannel::Vivo: return "Vivo";
    case AppChannel::MeiZu: return "MeiZu";
    case AppChannel::AppStore: return "appstore";
    case AppChannel::Zuzez: return "Zuzez";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "release";
}

std::string QxAppHelper::getSpm() const {
    if (!isAndroid()) return "";
    // The stored code wins over the setting, so the first code found holds for later runs even if
    // the setting changes.
    std::string spm = theUserDefault->get(HallConstants::USERDEAULT_APP_SPM).asString();
    if (!spm.empty()) return spm;
    spm = theSettings->string("phone.spm");
    // An empty code is not stored, which leaves a later call free to find one.
    if (!spm.empty()) theUserDefault->set(HallConstants::USERDEAULT_APP_SPM, spm);
    return spm;
}

std::string QxAppHelper::getDeviceName() const { return isPhone() ? theSettings->string("phone.name") : "windows"; }

std::string QxAppHelper::getMacAddress() const { return ask(isAndroid(), "phone.mac", UNKNOWN_MAC); }

std::optional<std::string> QxAppHelper::getMacAddress2() const {
    // Nothing means that the platform has no such operation; Android without an answer gives the
    // unknown address instead.
    if (!isAndroid()) return {};
    return ask(true, "phone.mac2", UNKNOWN_MAC);
}

std::string QxAppHelper::getMetaValue(const std::string& name) const {
    // The setting is read as a query text, such as "a=1&b=2". A name that is not in it gives an
    // empty text.
    return parseQuery(ask(isAndroid(), "phone.meta"))[name];
}

std::string QxAppHelper::getSchemeInfo() const { return ask(isPhone(), "phone.scheme_info"); }

std::string QxAppHelper::getStringFromClipboard() const { return isPhone() ? theDesktop->clipboard() : ""; }

double QxAppHelper::getLatitude() const { return isPhone() ? theSettings->number("phone.latitude") : 0; }

double QxAppHelper::getLongitude() const { return isPhone() ? theSettings->number("phone.longitude") : 0; }

SafeOffset QxAppHelper::getSafeOffset() const {
    TextMap insets = parseQuery(ask(isAndroid(), "phone.safe_offset"));
    const auto inset = [&](const char* side) {
        const double value = text::toDouble(insets[side]).value_or(0);
        // The limit itself is dropped: 5 gives 0, while 6 stays 6. An inset that is missing or
        // unreadable also gives 0.
        return static_cast<float>(value > NEGLIGIBLE_INSET ? value : 0);
    };
    return {inset("x"), inset("y")};
}

bool QxAppHelper::isInstalApp(const std::string& packageName) const {
    // Whole entries are compared, so a package is not found by a part of its name. Off Android the
    // list is empty and the answer is false.
    return std::ranges::count(text::split(ask(isAndroid(), "phone.installed_apps"), ","), packageName) > 0;
}

// The answer comes from the installed list alone.
bool QxAppHelper::openWechat() const { return isInstalApp(WECHAT_PACKAGE); }

bool QxAppHelper::uploadFace() {
    if (!isPhone()) return false;
    // The picture comes later through the callback, and a choice without a path raises no event.
    // The result says only that the request was taken.
    const bool asked = theDesktop->pickPicture({this, [](std::optional<std::string> path) {
                                                    if (path)
                                                        theAppDelegateBase->raise(
                                                            AppDelegateBase::EventType::CustomFaceChoosed, *path);
                                                }});
    // When the picker cannot be asked, the app's own picture list takes its place, so the request
    // still counts as taken.
    if (!asked) ROUTE_PICTURE_LIST.open();
    return true;
}

// The package is left to the browser: the app never installs what it has downloaded.
bool QxAppHelper::statrDownloadApk(const std::string& url) { return isAndroid() && theDesktop->openUrl(url); }

bool QxAppHelper::openWebView(const std::string& url) { return isAndroid() && theDesktop->openUrl(url); }

bool QxAppHelper::captureScreen(const std::string& imagePath) {
    // Windows leaves here before any copy is made or message shown.
    if (!isPhone()) return false;
    const bool saved = copyToAlbum(imagePath);
    const char* message = saved ? "图片已保存到相册" : "图片保存失败";
    // Android reports both outcomes with a system notice at once. Other phones post to the loop, a
    // toast for success and a message box for failure. The lambdas copy only a pointer, which
    // stays valid because it points to a string literal.
    if (isAndroid())
        showSystemNotice("模拟相册", message);
    else if (saved)
        theLoop->post(this, [message] { showToast(message); });
    else
        theLoop->post(this, [message] { MessageBoxLayer::show(message); });
    return saved;
}

bool QxAppHelper::forceClose() {
    // The director is told to end only on Android; elsewhere the false result tells the caller
    // that nothing was closed.
    if (isAndroid()) theDirector->end();
    return isAndroid();
}

bool QxAppHelper::tryRequestNotificationPermission() {
    if (isAndroid()) showSystemNotice("模拟通知权限", "已允许本应用发送提醒");
    return isAndroid();
}

}  // namespace qx
