// The month cards' shared table: the cards on sale, the service's list and daily receive of the mall's cards, the
// date on which today's return was taken, and the service's date-time texts.
#pragma once

#include "apisdk/MApiClientBase.h"
#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "hall/mgrs/HallEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

// One card of "config/config.json", in display order.
struct MonthCardEntry {
    int rechargeId = 0;   // the legacy card that this one is
    int monthCardId = 0;  // the mall's card
    int totalTimes = 0;   // daily returns in all
    std::int64_t vc = 0;  // the price
    int mallId = 0;
    int mallInst = 0;
    std::string itemImg;         // the shop entry's picture
    std::string dailyItemImg;    // the receive panel's picture for a legacy card
    std::string dailyItemImg_1;  // and for a mall card
};

class MonthCardModule {
public:
    static constexpr HallEvent<> MONTHCARD_RECEVIED{"MonthCardRecived"};
    static constexpr const char* CONFIG = "plugin/qxPluginMonthCard/res/config/config.json";
    static constexpr const char* RECEIVE_DATE_KEY = "MonthCard.UserReciveMonthCardTime";
    static constexpr const char* DATE_PATTERN = "%Y%m%d";

    // A file that is missing or cannot be read gives no cards.
    static std::vector<MonthCardEntry> readCards();

    static void initModule();
    static std::string getUserReciveMonthCardTime();
    // Today's server date, as the stored date is written.
    static std::string serverToday();
    static void setUserReciveMonthCardTime();

    static void requestMonthCardList(MApiCallback callback);
    static void requestMonthCardReward(int monthCardId, MApiCallback callback);
    static std::string getApiDomain();

    // The moment of a "2026-12-29 08:00:00" text in local time; nothing for a text of another form.
    static std::optional<UnixTime> getTimeStamp(std::string_view text);
    // Whether the text names today's server date.
    static bool isServerToday(std::string_view dateTime);

private:
    static void doMSRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options);
};

}  // namespace qx
