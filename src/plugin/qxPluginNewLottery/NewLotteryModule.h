// The prize wheel's data: its three kinds and their data files, the ids that the chances are asked for, and copies
// of the answers that one dialog has had, so that switching kinds back and forth asks the server only once.
#pragma once

#include "apisdk/MApiOutput.h"
#include "apisdk/GivePkgItem.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx {

enum class LotteryType { Normal = 0, Collection = 1, Surprised = 2 };

struct LotteryPrizeEntry {
    static LotteryPrizeEntry fromJson(const Json& source);

    std::optional<int> LotteryItemId;
    std::optional<int> SortId;
    std::optional<int> ItemId;
    std::string ItemName;
    std::int64_t ItemCount = 0;
    std::string ImagePath;
    int ItemType = 0;  // 2: a physical prize, claimed at the prize counter
};

struct LotteryWheelConfig {
    static constexpr int PHYSICAL_PRIZE = 2;
    static constexpr std::size_t SLOTS = 10;

    static LotteryWheelConfig fromJson(const Json& source);
    // By "SortId" when the first entry has one, else by "ItemId"; at most the ten slots.
    std::vector<LotteryPrizeEntry> inSlotOrder() const;

    std::optional<int> LotteryId;
    std::vector<LotteryPrizeEntry> LotteryItems;
    int MaxCount = 0;
    std::optional<int> NotHitItem;
    std::string CostImg;
    std::string RightTopBtnImg;
    std::string TitleImg;
};

struct LotteryFeeInfo {
    int lottery_id = 0;
    std::int64_t fee_value = 0;
    int fee_type = 0;  // 0 the kind's own icon, 1 wealth, 2 diamond, 3 award ticket
};

struct LotteryChance {
    int lottery_id = 0;
    std::optional<std::int64_t> opportunities;
};

struct LotteryWinRecord {
    std::string nick_name;
    std::string item_name;
};

struct LotteryDrawResult {
    static std::optional<LotteryDrawResult> fromJson(const Json& data);

    int item_id = 0;  // 0: no prize
    std::optional<std::int64_t> opportunities;
    std::vector<GivePkgItem> givepkg_items;
    bool firstItemHasParam2 = false;  // an absent amount is not the amount 0
    int lottery_id = 0;
};

std::vector<LotteryFeeInfo> lotteryFees(const Json& data);
std::vector<LotteryChance> lotteryChances(const Json& data);
std::vector<LotteryWinRecord> lotteryWins(const Json& data);

// What lasts for the run of the app; the copies last from one dialog's creation to the next one's.
struct NewLotteryRecord {
    std::optional<std::vector<int>> _lotteryIds;
    std::map<std::string, MApiOutput, std::less<>> _responseCache;
    std::optional<LotteryType> _lastLotteryType;
    std::optional<MApiOutput> _userLoginInfo;
};

class NewLotteryModule {
public:
    static constexpr const char* PLUGIN = "NewLottery";
    static constexpr const char* RES = "plugin/qxPluginNewLottery/res/";
    static constexpr const char* NORMAL_FILE = "lottery/lottery.json";
    static constexpr const char* COLLECTION_FILE = "lottery/collection_lottery.json";
    static constexpr const char* SURPRISED_FILE = "lottery/lottery_surprised.json";
    static constexpr int TAG_ACTION_AUTOSCROLL = 1001;

    static void initModule();
    static std::optional<LotteryType> getLastLotteryType();
    static void saveLastLotteryType(LotteryType type);
    static const std::vector<int>& getAllLotteryIds();
    static LotteryWheelConfig loadWheel(LotteryType type);

    // Answers come on the lobby bus; a copy is replayed at once, before the call returns. A successful answer is
    // kept under the lottery that was asked for, whatever the dialog shows by the time it comes.
    static void requestLotteryInfo(LotteryType type, std::optional<int> lotteryId);
    static void requestLotteryDrawResults(int lotteryId);
    static void requestLotteryFeeType(int lotteryId);
    static void requestUserLoginInfo(LotteryType type);

    static void setDrawResultsCache(int lotteryId, const MApiOutput& answer);
    static const MApiOutput* getDrawResultsCache(int lotteryId);
    static void setFeeTypeCache(int lotteryId, const MApiOutput& answer);
    static const MApiOutput* getFeeTypeCache(int lotteryId);
    static void setUserLoginInfoCache(const MApiOutput& answer);

private:
    static NewLotteryRecord& record();
};

}  // namespace qx
