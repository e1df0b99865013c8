// The account plug-in of the distribution channel: a store's own login, or WeChat's. It is simulated,
// with one account for each device and plug-in name.
#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace qx {

enum class UserResult { LoginSuccess = 0, LoginFail = 1, LoginCancel = 2, LoginNetworkError = 3 };

// What a channel gives its user to prove the login with; the account service checks it.
std::string channelLoginToken(std::string_view channelUserId);

class UserPlugin : public Owner {
public:
    static constexpr std::string_view IS_THIRD_LOGIN = "isThirdLogin";
    // A store's game centre: whether it started the app, and opening the app's page in the store.
    static constexpr std::string_view IS_LAUNCH_WITH_STORE = "isLaunchWithStore";
    static constexpr std::string_view GOTO_STORE_PAGE = "gotoStorePage";

    // A third login is offered beside the lobby's own roads; any other replaces them.
    UserPlugin(std::string name, bool thirdLogin) : _name(std::move(name)), _thirdLogin(thirdLogin) {}

    const std::string& getPluginName() const { return _name; }
    bool isFunctionSupported(std::string_view function) const;
    // False for a function that the plug-in does not support.
    bool callBoolFunction(std::string_view function) const;
    void callFunction(std::string_view function);
    bool isThirdLogin() const { return _thirdLogin; }

    // The host listens here, and passes the login on to the lobby.
    void setActionListener(Callback<void(UserResult)> listener) { _listener = std::move(listener); }
    void login();
    void logout() { _loggedIn = false; }
    bool isLogined() const { return _loggedIn; }

    // Asks the channel whether the user's real name is registered; the listener then hears REAL_NAME_QUERY_ANSWERED.
    static constexpr int REAL_NAME_QUERY_ANSWERED = 18;
    void setRealNameListener(Callback<void(int code)> listener) { _realNameListener = std::move(listener); }
    void realNameRegisterQuery();
    // Nothing or false: registered.
    std::optional<bool> getRealNameRegisterQueryResult() const { return _realNameUnregistered; }

    // Empty unless logged in.
    std::string getUserID() const;
    std::string getAccessToken() const;

private:
    std::string _name;
    bool _thirdLogin;
    bool _loggedIn = false;
    Callback<void(UserResult)> _listener;
    Callback<void(int)> _realNameListener;
    std::optional<bool> _realNameUnregistered;
};

}  // namespace qx
