// Logs into the lobby server with the data set beforehand, tells the user when that fails, reconnects after a lost
// connection, and installs and updates games.
#pragma once

#include "base/Singleton.h"
#include "host/EventSource.h"
#include "host/GameAppInfo.h"
#include "host/LoginData.h"

#include <functional>
#include <map>

namespace qx {

struct LobbyWelcome;

class PlazaController : public EventSource {
public:
    struct EventType {
        static constexpr Event<> EVENT_SWITCH_HALL_SCENE{};
        static constexpr Event<> EVENT_SWITCH_LOGIN_SCENE{};
        static constexpr Event<> EVENT_ADD_CLOSE_LAYER{};
        static constexpr Event<> EVENT_ADD_RECHARGE_LAYER{};
        // The game, and the reason of a failure.
        static constexpr Event<GameAppInfo*, const std::string&> EVENT_GAMEAPP_UPDATE_STATUS_CHANGED{};
        // Name of an inner application, status, percent.
        static constexpr Event<const std::string&, UpdateStatus, int> EVENT_APP_UPDATE_STATUS_CHANGED{};
        // Text, seconds.
        static constexpr Event<const std::string&, double> EVENT_SHOW_TOAST_LAYER{};
        // The lobby does not know the guest whose serial the login presented, such as after the loss of its ledger:
        // the screen forgets the serial and takes the guest road again, telling the player so in this text.
        static constexpr Event<const std::string&> EVENT_GUEST_SERIAL_REFUSED{};
    };

    PlazaController();

    // The kind of account, which is also how the next login proves itself.
    void setLoginType(LoginType type) { _account.loginType = _currentLoginType = type; }
    // Lets the next login prove itself in another way than the account's kind: by its OAuth token.
    void setCurrentLoginType(LoginType type) { _currentLoginType = type; }
    void setUserId(UserId userId) { _account.userId = userId; }
    void setUserName(std::string name) { _account.userName = std::move(name); }
    void setUserPwd(std::string transformed) { _account.userPasswd = std::move(transformed); }
    void setGuestSerialId(std::string serial) { _account.serialId = std::move(serial); }
    void setLoginMobilephoneNum(std::string mobile) { _account.mobilePhone = std::move(mobile); }
    void setAccessToken(std::string token) { _account.accessToken = std::move(token); }
    void setThirdPlatform(UserId userId, int thirdPlatformId, std::string accessToken);
    void setOauthToken(std::string token) { _account.oauthToken = std::move(token); }
    void setOauthTokenExpireTime(UnixTime time) { _account.oauthTokenExpireTime = time; }
    void setRefreshToken(std::string token) { _account.refreshOauthToken = std::move(token); }

    LoginType getLoginType() const { return _account.loginType; }
    UserId getUserId() const { return _account.userId; }
    int getPlatformId() const { return _account.thirdPlatformId; }
    const std::string& getAccessToken() const { return _account.accessToken; }
    const std::string& getGuestSerialId() const { return _account.serialId; }
    const std::string& getOauthToken() const { return _account.oauthToken; }
    UnixTime getOauthTokenExpireTime() const { return _account.oauthTokenExpireTime; }
    const std::string& getRefreshToken() const { return _account.refreshOauthToken; }
    // What the current login presents; room logins present the same.
    LoginData loginData() const;

    std::string getUserPassword(std::string_view typed) const { return transformPassword(typed); }
    std::string getSerialId(std::string_view macText) const;

    void connectPlaza();
    // Logs in with the data held or, when none was set, as the latest saved account. A name whose password is
    // missing logs in by the token of its last login while that holds, and is otherwise left for the user.
    void loginPlaza(bool passwordMissing);
    void cancelConnectPlaza();
    // Ends the session, the game and the room, and forgets the credentials held.
    void logout();
    // Writes the current login to the account store.
    void saveAccount();
    void setUserInfoForPlugin();
    bool isPlazaInitFinished() const { return _initFinished; }
    // -1 unless a lost connection is being restored.
    int getReconnectTimes() const { return _reconnectTimes; }

    void swithToHallScene();
    // User 0 is the current one. The server always answers with every attribute.
    void sendQueryGameProfile(int gameId, std::string_view mask, UserId userId);
    // Returns to the room where the user's hand is still running, at most once for each login.
    void tryEnterWealthLockedRoom();
    // Answered by the session's EVENT_USER_CREATE_BOX.
    void tryCreateGameBox(int gameId, int boxRound, Money baseScore, std::string options, int duration, int payRule,
                          int reqChairCount, bool reqCanStart, int categoryId);
    void tryEnterGameBox(int code);
    int getBoxId() const { return _boxId; }
    // The code of the private room that the user has just been let into.
    void onGameBoxJoined(int code) { _boxId = code; }
    void setSelectGameId(int gameId) { _selectGameId = gameId; }
    int getSelectGameId() const { return _selectGameId; }

    std::string getVersion() const;
    const GameAppInfo* getPlazaAppInfo() const { return &_plazaAppInfo; }
    // Null for an unknown game. The first call for a game starts its update check.
    GameAppInfo* getGameAppInfo(int gameId);
    void checkUpdateGame(int gameId);
    void updateGameApp(GameAppInfo* appInfo);
    void updateApplication(const std::string& url, const std::string& name, const std::string& version);
    // Forgets what was downloaded, so that it is fetched again.
    void resetRemoteAssets();

private:
    friend class PlazaSession;

    void adopt(const LobbyWelcome& welcome);
    void onInitFinished();
    void onLoginError(LoginResult result);
    void onConnectFailed();
    void onConnectClosed(bool loggedInElsewhere);
    void reconnect();
    // Tells the user why; a lobby whose session has ended is left for the login scene.
    void backToLogin(const std::string& message, bool leaveHall = false);

    // Reports progress until the download has ended, well or badly, unless the owner goes first.
    void download(const Owner* owner, std::function<void(UpdateStatus, int percent)> report);

    SavedAccount _account;
    LoginType _currentLoginType = LOGIN_T_GUEST;
    bool _initFinished = false;
    bool _lockedRoomTried = false;
    int _reconnectTimes = -1;
    Owner _retry;
    int _boxId = 0;
    int _selectGameId = 0;
    GameAppInfo _plazaAppInfo;
    std::map<int, GameAppInfo> _gameApps;
};

inline Singleton<PlazaController> thePlazaController;

}  // namespace qx
