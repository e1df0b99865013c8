/*
 * Reads the configured cards, keeps the date of the player's last receive and sends the mall's
 * card requests. The stored date and serverToday share one pattern, so the lobby button can
 * compare them as plain text. Both requests pass through doMSRequest, which adds the version and
 * stage. isServerToday brings the service's date-time texts to that same pattern through
 * getTimeStamp.
 */
#include "plugin/qxPluginMonthCard/MonthCardModule.h"

#include "apisdk/MApiClient.h"
#include "base/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameClientLibFiles.h"
#include "host/PlazaSession.h"

#include <regex>

namespace qx {

namespace {

constexpr const char* CARDS_PATH = "/mall/user_month_cards";

}  // namespace

// The cards keep the order of the file's "recharges", which is the order in which the shop lays
// them out.
std::vector<MonthCardEntry> MonthCardModule::readCards() {
    return GameClientLibFiles::readJsonToTable(CONFIG)["recharges"].map([](const Json& entry) {
        return MonthCardEntry{.rechargeId = entry["rechargeId"].asInt(),
                              .monthCardId = entry["monthCardId"].asInt(),
                              .totalTimes = entry["totalTimes"].asInt(),
                              .vc = entry["vc"].asInt64(),
                              .mallId = entry["mallId"].asInt(),
                              .mallInst = entry["mallInst"].asInt(),
                              .itemImg = entry["itemImg"].asString(),
                              .dailyItemImg = entry["dailyItemImg"].asString(),
                              .dailyItemImg_1 = entry["dailyItemImg_1"].asString()};
    });
}

// The store follows the user who is logged in, so it is asked for afresh at each use.
void MonthCardModule::initModule() { theConfigMgr->getUserCfg(); }

// A player who has never received gets an empty text, which equals no server date, so the button
// stays due.
std::string MonthCardModule::getUserReciveMonthCardTime() {
    return theConfigMgr->getUserCfg().GetStringDefault(RECEIVE_DATE_KEY, "");
}

// Built from the server's time, so changing the device clock doesn't make a new day.
std::string MonthCardModule::serverToday() { return formatTime(thePlazaSession->GetServerTime(), DATE_PATTERN); }

// The date goes into the logged-in user's own store, so one player's receive doesn't hide the
// button for another.
void MonthCardModule::setUserReciveMonthCardTime() {
    Config& store = theConfigMgr->getUserCfg();
    store.SetString(RECEIVE_DATE_KEY, serverToday());
    store.Save();
}

void MonthCardModule::requestMonthCardList(MApiCallback callback) {
    doMSRequest(std::move(callback), MApiMethod::Get, getApiDomain() + CARDS_PATH, {});
}

void MonthCardModule::requestMonthCardReward(int monthCardId, MApiCallback callback) {
    // The card is named in the path alone: id 7 gives a PUT to "/mall/user_month_cards/7" on the
    // API domain.
    doMSRequest(std::move(callback), MApiMethod::Put, format("{}{}/{}", getApiDomain(), CARDS_PATH, monthCardId),
                {.contentType = "application/x-www-form-urlencoded"});
}

std::string MonthCardModule::getApiDomain() { return theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN2); }

void MonthCardModule::doMSRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options) {
    // Version and stage are set here for both requests and replace whatever the caller put in the
    // options.
    options.version = MAPI_VERSION;
    options.stage = theMApiClient->getStage();
    theMApiClient->doCustomRequest(std::move(callback), method, std::move(url), std::move(options));
}

std::optional<UnixTime> MonthCardModule::getTimeStamp(std::string_view text) {
    static const std::regex FORM(R"((\d+)-(\d+)-(\d+)\s*(\d+):(\d+):(\d+))");
    std::match_results<std::string_view::const_iterator> parts;
    // The whole text must have the form, so a date without a time, or with text after it, gives
    // nothing.
    if (!std::regex_match(text.begin(), text.end(), parts, FORM)) return {};
    // Group 0 is the whole match, so the parts count from 1, the year, to 6, the second.
    const auto number = [&](std::size_t index) { return text::toInt(parts[index].str()).value_or(-1); };
    return toUnixTime({.year = number(1),
                       .month = number(2),
                       .day = number(3),
                       .hour = number(4),
                       .minute = number(5),
                       .second = number(6)});
}

// "2026-12-29 08:00:00" becomes "20261229" and is compared with serverToday, so the hour plays no
// part. An empty or malformed text is never today, which leaves the receive button shown.
bool MonthCardModule::isServerToday(std::string_view dateTime) {
    const auto moment = getTimeStamp(dateTime);
    return moment && formatTime(*moment, DATE_PATTERN) == serverToday();
}

}  // namespace qx
