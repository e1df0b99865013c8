/*
 * Plays a channel account whose login state is one flag: login sets it from the result, and the
 * user id and token are empty without it. Login and real-name answers go through the loop, so a
 * listener hears them after the call has returned.
 */
#include "host/channel/UserPlugin.h"

#include "base/Crypto.h"
#include "base/Loop.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "host/AppDelegateBase.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/SystemNotice.h"

namespace qx {

// The same key and user id give the same token, so a holder of the key can compute it again to
// check a login.
std::string channelLoginToken(std::string_view channelUserId) {
    return text::toHex(
        crypto::hmacSha256(theSettings->string("security.sign_key"), format("channel:{}", channelUserId)));
}

void UserPlugin::login() {
    // Without a forced result the login succeeds, as 0 is LoginSuccess.
    const auto result = static_cast<UserResult>(forcedResult("plugins.user_result").value_or(0));
    theLoop->post(this, [this, result] {
        // Set before the listener runs, so that it can already read the id and token. Any other
        // result also ends an earlier login.
        _loggedIn = result == UserResult::LoginSuccess;
        if (_loggedIn) showSystemNotice("模拟授权", "已使用本机的模拟账号授权登录");
        _listener(result);
    });
}

// The simulated channel knows every user's real name unless the setting says otherwise.
void UserPlugin::realNameRegisterQuery() {
    theLoop->post(this, [this] {
        // Nonzero means unregistered; without a forced value the last answer stays.
        if (const auto forced = forcedResult("plugins.real_name_result")) _realNameUnregistered = *forced != 0;
        _realNameListener(REAL_NAME_QUERY_ANSWERED);
    });
}

// The store's functions come with the setting "plugins.store_game_centre"; "plugins.launched_from_store" says how the
// app was started.
bool UserPlugin::isFunctionSupported(std::string_view function) const {
    if (function == IS_THIRD_LOGIN) return _thirdLogin;
    return (function == IS_LAUNCH_WITH_STORE || function == GOTO_STORE_PAGE) &&
           theSettings->flag("plugins.store_game_centre");
}

bool UserPlugin::callBoolFunction(std::string_view function) const {
    return function == IS_LAUNCH_WITH_STORE && isFunctionSupported(function) &&
           theSettings->flag("plugins.launched_from_store");
}

void UserPlugin::callFunction(std::string_view function) {
    if (function == GOTO_STORE_PAGE && isFunctionSupported(function))
        showSystemNotice("模拟应用商店", "已打开本游戏在商店中的页面");
}

// Built from plug-in name and device id, so it stays the same from one login to the next.
std::string UserPlugin::getUserID() const {
    return _loggedIn ? crypto::md5Hex(_name + theAppDelegateBase->getDeviceId()) : "";
}

std::string UserPlugin::getAccessToken() const { return _loggedIn ? channelLoginToken(getUserID()) : ""; }

}  // namespace qx
