// One inner application: its local version from its config.json, the update service's newer version, and its entry.
// Inner applications are compiled in and entered through the route named after their entry module.
#pragma once

#include "base/Owner.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

class Json;

// The inner lobbies entered in this login, by their entry modules, the innermost last; the inner applications fill
// it, and the lobby reopens the innermost one in place of its own scene.
struct InnerPlazaRecord {
    std::vector<std::string> InnerPlaza;
};

// Whether an inner application's own lobby is shown, which outlasts a login.
struct InnerPlazaShownRecord {
    bool inInnerPlaza = false;
};

class ApplicationInfo : public Owner {
public:
    static InnerPlazaRecord& innerPlaza();
    static InnerPlazaShownRecord& innerPlazaShown();

    static constexpr int APP_UPDATE_STATUS_UPDATING = 1;
    static constexpr int APP_UPDATE_STATUS_ERROR = 2;
    static constexpr int APP_UPDATE_STATUS_SUCCESS = 3;
    static constexpr std::string_view DEFAULT_VERSION = "0.0.0";

    struct AppConfig {
        std::string name;
        std::string version;
        std::string entry;      // the entry module's name
        bool hasEntry = false;  // the file named an entry at all
    };
    struct RemoteInfo {
        std::string version;
        std::string updateUrl;
        std::string installMethod;
    };

    explicit ApplicationInfo(std::string name);

    // Whether the application's configuration is shipped or has been downloaded, so that it can be entered at all.
    static bool isInstalled(std::string_view name);

    // Once per descriptor: reads the local configuration and asks the update service.
    void checkAppStatus();
    // Downloads a known newer version, or enters the application.
    void checkUpdate();
    void entryApplication();

    int getUpdateInstallStatus() const { return _updateInstallStatus; }
    void setUpdateInstallStatus(int status);
    std::string getAppVersion() const {
        return _appConfig.version.empty() ? std::string(DEFAULT_VERSION) : _appConfig.version;
    }
    const AppConfig& appConfig() const { return _appConfig; }
    bool hasNewVersion() const { return _hasNewVersion; }
    bool isEntered() const { return _isTryEnterRoom; }
    void resetEntryStatus() { _isTryEnterRoom = false; }
    void initAppConfig();
    // The update check's address, with every placeholder filled in.
    std::string updateCheckUrl() const;

private:
    void onCheckAnswer(bool ok, const Json& answer);
    void download();

    std::string _name;
    int _updateInstallStatus = 0;
    AppConfig _appConfig;
    RemoteInfo _remoteAppInfo;
    bool _isCheckUpdated = false;
    bool _hasNewVersion = false;
    bool _isTryEnterRoom = false;
    std::string _autoUpdateUrl;
    std::string _channel;
    int _percentile = 0;
};

}  // namespace qx
