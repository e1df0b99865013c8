// The application shell: its life, the device, faces, and the roads into a login. What the shell reports, it
// raises as events.
#pragma once

#include "base/Singleton.h"
#include "host/Codes.h"
#include "host/EventSource.h"

#include <set>
#include <string>

namespace qx {

// The result of a channel's own login.
struct ThirdPlatformLogin {
    std::string channelUserId;
    std::string token;
    std::string spm;
    std::string platform;
    std::string channel;
};

class AppDelegateBase : public EventSource {
public:
    struct EventType {
        static constexpr Event<> AppWillClose{};
        static constexpr Event<> AppDidEnterBackground{};
        static constexpr Event<> AppWillEnterForeground{};
        // The face's key.
        static constexpr Event<const std::string&> CustomFaceDownloaded{};
        // The picture's path.
        static constexpr Event<const std::string&> CustomFaceChoosed{};
        // The saved file's path; empty after a failure.
        static constexpr Event<const std::string&> GameReplayDownloaded{};
        static constexpr Event<const ThirdPlatformLogin&> ThirdPlatformLoginedCallback{};
        static constexpr Event<const std::string&> ProcessUncatchAppUrlCallback{};
    };

    AppDelegateBase();

    std::string getDeviceId() const;
    std::string getVersion() const;
    NetworkStatus getNetWorkStatus() const;
    void copyToClipboard(const std::string& text) const;
    // Asks the user first, through the lobby's quit dialog.
    void tryClose();

    // Ends whatever session is open, in readiness for the login whose data has just been set.
    void login();
    void logout();
    // Logs in with the result of the channel's user plug-in, which must be logged in.
    void thirdPlatformLogin();
    void setVerifyThirdLoginInScript(bool verify) { _verifyThirdLoginInScript = verify; }
    void loginPlazaWithThirdPlatform(bool ok, const std::string& message, UserId userId, int platformId,
                                     const std::string& accessToken);

    // The custom face if it has been downloaded, otherwise the built-in one while the download starts.
    std::string loadFace(const std::string& customFace, int faceId);
    std::string convertImageToBase64(const std::string& path) const;
    bool isItemEquiped(int itemId, int equipSlotId) const;
    // Downloads the replay into replayFile() and raises GameReplayDownloaded with its path, or an empty one when it
    // could not be had.
    void loadGameReplay(int gameId, const std::string& saveId);
    // Where a replay lies in the writable folder: GameReplay/<game>/<save id>.zrp.
    static std::string replayFile(int gameId, std::string_view saveId);

    // Fills in "$base$", "$appId$", "$gameId$", "$userId$" and "$channel$".
    std::string replaceUrl(std::string_view url) const;
    void openWebDlg(const std::string& address, ConfigWebDlgType type);
    // From now on links are handed to the lobby, starting with the one that the program was launched with.
    void addNewScheme();
    void openAppUrl(std::string url);

private:
    void downloadFace(const std::string& customFace);

    mutable std::string _deviceId;
    bool _verifyThirdLoginInScript = false;
    bool _takesLinks = false;
    std::string _pendingLink;
    std::set<std::string> _facesAskedFor;
    std::set<std::string> _soundFaces;  // kept faces read whole in this run
};

inline Singleton<AppDelegateBase> theAppDelegateBase;

}  // namespace qx
