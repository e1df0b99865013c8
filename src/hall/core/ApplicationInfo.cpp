// An inner application's descriptor: its local configuration, the update check, the download and the entry.
#include "hall/core/ApplicationInfo.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxApiClient.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"

#include <filesystem>

namespace qx {

namespace {

constexpr std::string_view CONFIG_FILE = "/config.json";
constexpr std::string_view MODULE_EXTENSION = ".mod";
constexpr std::string_view DEFAULT_IOS_ENTRY = "src/64bit/innerPlaza/PlazaInit.mod";
constexpr std::string_view PACKAGE_FORMAT = "zip";
constexpr int PERCENTILE_LOW = 1;
constexpr int PERCENTILE_HIGH = 101;
// The tag of the program that an inner application needs beside it.
constexpr std::string_view RUNTIME_TAG = "native1";

constexpr std::string_view TOAST_ENTRY_FAILED = "进入房间失败,请稍后重试！";
constexpr std::string_view TOAST_NO_CONFIG = "房间配置问题！";

struct PlatformValues {
    std::string_view os;
    std::string_view osVersion;
    std::string_view processor;
};

// Any platform other than Windows and Android falls to the default case and gets the iOS values.
PlatformValues platformValues() {
    switch (theConfigMgr->GetPlatform()) {
    case Platform::Windows: return {"windows", "5.1", "x86"};
    case Platform::Android: return {"android", "2.3", "arm"};
    default: return {"ios", "5.1", "armv7"};
    }
}

// An unreadable file counts as empty text, and text that does not parse gives a default Json, so
// callers handle no failure and meet it only as missing fields.
Json readConfig(const Path& file) { return Json::parse(readFile(file).value_or("")).value_or(Json()); }

bool usesIosEntry() { return theConfigMgr->GetPlatform() == Platform::Ios; }

// "src/a//b/Main.mod" gives "src.a.b.Main".
std::string moduleName(std::string_view path) {
    // A slash becomes a dot only after a character that is not one, so leading and doubled slashes
    // leave no empty parts. The default iOS entry gives "src.64bit.innerPlaza.PlazaInit".
    std::string name;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '/') {
            if (!name.empty() && name.back() != '.') name += '.';
            continue;
        }
        if (path[i] == '.' && path.substr(i).starts_with(MODULE_EXTENSION)) break;
        name += path[i];
    }
    return name;
}

}  // namespace

// The percentile is drawn once here, so every address that this descriptor builds carries the same
// one.
ApplicationInfo::ApplicationInfo(std::string name)
    : _name(std::move(name)), _autoUpdateUrl(theConfigMgr->GetUrl(CONFIG_URL_AUTOUPDATE_CHECK)),
      _channel(theConfigMgr->GetAppName() + "." + theQxAppHelper->getAppChannel()),
      _percentile(theRandom->between(PERCENTILE_LOW, PERCENTILE_HIGH)) {}

// Looks for the configuration in the resources first and then in the writable folder. The error
// code keeps a failed file check from throwing; it then counts as not installed.
bool ApplicationInfo::isInstalled(std::string_view name) {
    const std::string relative = std::string(name) + std::string(CONFIG_FILE);
    std::error_code error;
    return thePaths->findResource(relative) ||
           std::filesystem::exists(Path(theFileUtils->writablePath()) / relative, error);
}

// Picks one of at most two copies of the configuration, the downloaded and the shipped one, and
// fills _appConfig from it. It may delete the downloaded application on the way.
void ApplicationInfo::initAppConfig() {
    const std::string relative = _name + std::string(CONFIG_FILE);
    const Path downloadedFolder = Path(theFileUtils->writablePath()) / _name;
    const Path downloaded = Path(theFileUtils->writablePath()) / relative;
    const std::optional<Path> builtIn = thePaths->findResource(relative);
    std::error_code error;
    const bool hasDownloaded = std::filesystem::exists(downloaded, error);

    Json config;
    if (hasDownloaded && builtIn) {
        Json newer = readConfig(downloaded);
        Json shipped = readConfig(*builtIn);
        const std::string newerVersion = newer["init_cfg"]["version"].asString(DEFAULT_VERSION);
        const std::string shippedVersion = shipped["init_cfg"]["version"].asString(DEFAULT_VERSION);
        // The download wins only when it is strictly newer. With 1.3.0 downloaded and 1.2.0
        // shipped it stays; with 1.2.0 in both, the shipped copy is used.
        if (compareVersions(newerVersion, shippedVersion) <= 0) {
            // The whole folder goes, not just its configuration, because entryApplication puts
            // that folder on the search path and its outdated files could be found there.
            std::filesystem::remove_all(downloadedFolder, error);
            config = std::move(shipped);
        } else {
            config = std::move(newer);
        }
    } else if (hasDownloaded) {
        config = readConfig(downloaded);
    } else if (builtIn) {
        config = readConfig(*builtIn);
    }

    // With neither copy present every lookup below takes its default: the name is _name and the
    // version 0.0.0.
    const Json& init = config["init_cfg"];
    std::string entryIos = init["entryIos"].asString();
    if (entryIos.empty()) entryIos = DEFAULT_IOS_ENTRY;
    const std::string entry = usesIosEntry() ? entryIos : init["entry"].asString();
    // On iOS the default entry stands in for a missing one, so hasEntry is true there. Elsewhere
    // an entry that is present but empty still sets hasEntry, which decides the toast that
    // entryApplication shows.
    _appConfig = {init["name"].asString(_name), init["version"].asString(DEFAULT_VERSION), moduleName(entry),
                  usesIosEntry() || !init["entry"].isNull()};
}

// Needs the local version, so initAppConfig has to run first; before that the address would report
// 0.0.0. On Android the architecture field becomes "arm.native1".
std::string ApplicationInfo::updateCheckUrl() const {
    const PlatformValues platform = platformValues();
    const std::pair<std::string_view, std::string> fields[] = {
        {"$app$", _name},
        {"$appversion$", getAppVersion()},
        {"$channel$", _channel},
        {"$percentile$", std::to_string(_percentile)},
        {"$format$", std::string(PACKAGE_FORMAT)},
        {"$os$", std::string(platform.os)},
        {"$osversion$", std::string(platform.osVersion)},
        {"$architecture$", std::string(platform.processor) + "." + std::string(RUNTIME_TAG)},
    };
    std::string url = _autoUpdateUrl;
    // Each value is encoded before it goes in, so that its characters cannot be taken for the
    // address's own separators.
    for (const auto& [placeholder, value] : fields)
        url = text::replaceAll(url, placeholder, GameClientLibUtil::encodeUrl(value));
    return url;
}

// The flag is set when the request goes out, not when it is answered, so a failed check is not
// repeated by a later call.
void ApplicationInfo::checkAppStatus() {
    if (_isCheckUpdated) return;
    initAppConfig();
    _isCheckUpdated = true;
    theQxApiClient->getDataFromUrl(
        updateCheckUrl(), {this, [this](bool ok, const QxApiResult& result) { onCheckAnswer(ok, result.fields); }});
}

// A failed or null answer leaves the earlier state alone, and the application can still be entered
// in its local version.
void ApplicationInfo::onCheckAnswer(bool ok, const Json& answer) {
    if (!ok || answer.isNull()) return;
    _remoteAppInfo = {answer["version"].asString(), answer["path"].asString(), answer["installMethod"].asString()};
    // An answer without a version means no update. Local 1.1.9 against remote 1.2.0 sets the flag;
    // equal versions clear it.
    _hasNewVersion = !_remoteAppInfo.version.empty() && compareVersions(_remoteAppInfo.version, getAppVersion()) > 0;
}

// While a newer version is known this only downloads and never enters. Entry comes with a later
// call, once setUpdateInstallStatus has cleared the flag on success.
void ApplicationInfo::checkUpdate() {
    if (_hasNewVersion && _isCheckUpdated) {
        // On a mobile network the user has to confirm before the download starts.
        if (theAppDelegateBase->getNetWorkStatus() != NETWORK_MOBILE) return download();
        MessageBoxLayer::confirm(ClientString::STRING_DOWNLOAD_WITH_LTE, {this, [this] { download(); }});
        return;
    }
    // Repeated taps stop here until a failed entry, resetEntryStatus or a successful install
    // clears the flag.
    if (_isTryEnterRoom) return;
    _isTryEnterRoom = true;
    entryApplication();
}

void ApplicationInfo::download() {
    thePlazaController->updateApplication(_remoteAppInfo.updateUrl, _name, _remoteAppInfo.version);
}

void ApplicationInfo::entryApplication() {
    // Read again, because a download since checkAppStatus may have changed which copy applies.
    initAppConfig();
    if (_appConfig.entry.empty() || !_appConfig.hasEntry) {
        // A failed entry must not keep the next tap out.
        _isTryEnterRoom = false;
        showToast(_appConfig.hasEntry ? TOAST_ENTRY_FAILED : TOAST_NO_CONFIG);
        return;
    }
    theFileUtils->addSearchPath(theFileUtils->writablePath() + _name);
    theFileUtils->addSearchPath(_name);
    const InnerPlazaRoute route{_appConfig.entry.c_str()};
    if (!route.isFilled()) {
        log::warn("no inner application is built in under {}", _appConfig.entry);
        _isTryEnterRoom = false;
        showToast(TOAST_ENTRY_FAILED);
        return;
    }
    auto& stack = innerPlaza().InnerPlaza;
    // Entering the innermost application again adds no second entry: with A on top, A leaves the
    // list as it is and B gives A, B.
    if (stack.empty() || stack.back() != _appConfig.entry) stack.push_back(_appConfig.entry);
    route.open();
    innerPlazaShown().inInnerPlaza = true;
}

InnerPlazaRecord& ApplicationInfo::innerPlaza() { return theHallDataMgr->perLogin<InnerPlazaRecord>(); }

InnerPlazaShownRecord& ApplicationInfo::innerPlazaShown() { return theHallDataMgr->perRun<InnerPlazaShownRecord>(); }

// Success clears both flags, so the next checkUpdate enters the application instead of downloading
// it again. Other statuses are only stored.
void ApplicationInfo::setUpdateInstallStatus(int status) {
    _updateInstallStatus = status;
    if (status == APP_UPDATE_STATUS_SUCCESS) {
        _hasNewVersion = false;
        _isTryEnterRoom = false;
    }
}

}  // namespace qx
