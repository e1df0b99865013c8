// The utility object's operations on files, the screen and shared data.
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

namespace qx {

namespace {

constexpr float SCREENSHOT_SCALE = 0.75F;
constexpr double SCREENSHOT_DELAY = 0.5;

// The server's clock less the device's, as the last login told it.
struct ServerClockRecord {
    // Positive when the server is ahead. Until setServerTime is called it is 0, and getServerTime
    // gives the device's own time.
    UnixTime diffTimeInServer = 0;
};

}  // namespace

// Calls done whether or not the picture was saved, and not before this method returns. The path is
// passed on failure too, so the flag must be looked at first.
void GameClientLibUtil::screenShoot(Callback<void(bool, const std::string&)> done, std::string_view fileName) {
    const std::string fullPath = theFileUtils->writablePath().append(fileName);
    // The name is checked first, so a refused one causes neither a capture nor a file.
    const bool saved = isPlainName(fileName) && theDirector->capture(SCREENSHOT_SCALE).savePng(fullPath);
    log::info("GameClientLibUtil:screenShoot {}", fullPath);
    log::info("GameClientLibUtil:screenShoot {}", saved);
    theDirector->runningScene()->after(SCREENSHOT_DELAY, [=] { done(saved, fullPath); });
}

void GameClientLibUtil::openUrlInBrowser(std::string_view url) { theDesktop->openUrl(url); }

std::string GameClientLibUtil::getShareQrCodePath() {
    return theConfigMgr->getHallCfg().getChannelShareInfo().share.qrCodePath;
}

std::optional<std::string> GameClientLibUtil::getMobileInfo(bool masked) {
    constexpr std::size_t SHOWN_FIRST = 3;
    constexpr std::size_t SHOWN_LAST = 4;
    if (!theMyself->IsBindMobile()) return {};
    std::string number = theMyself->GetBindMobile();
    // With 11 digits the indexes 3 to 6 become stars. A number of seven characters or fewer stays
    // as it is. The sum on the left avoids subtracting from an unsigned size, which would wrap for
    // short numbers.
    for (std::size_t i = SHOWN_FIRST; masked && i + SHOWN_LAST < number.size(); ++i) number[i] = '*';
    return number;
}

UnixTime GameClientLibUtil::getServerTime() {
    return theClock->now() + theHallDataMgr->perRun<ServerClockRecord>().diffTimeInServer;
}

// A server time of 1000 at device time 940 stores 60, so at device time 950 getServerTime gives
// 1010. A change of the device's clock after that shifts the result.
void GameClientLibUtil::setServerTime(UnixTime serverTime) {
    theHallDataMgr->perRun<ServerClockRecord>().diffTimeInServer = serverTime - theClock->now();
}

bool GameClientLibUtil::isWechatLogin() {
    if (theConfigMgr->GetPlatform() == Platform::Windows) return false;
    const UserPlugin* plugin = theChannelSdk->getUserPlugin();
    if (!plugin || thePlazaController->getLoginType() != LOGIN_T_THIRD_PLATFORM) return false;
    // The first name must match in case as well, the second matches in any case.
    return plugin->getPluginName() == "Weixin" || text::toLower(plugin->getPluginName()) == "wechat";
}

const UserLabels& GameClientLibUtil::getUserLabels() { return theHallDataMgr->perUser<UserLabels>(); }

std::optional<double> GameClientLibUtil::getUserLabelNumber(std::string_view name) {
    return getUserLabels().number(name);
}

}  // namespace qx
