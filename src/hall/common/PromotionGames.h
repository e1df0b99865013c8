// Our other games that the lobby and the table promote, as the promotion plug-in's data file lists them. The file is
// decoded here for both: the plug-in's button and dialogs, and the banner of the table's leave reminder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Json;

struct PromotionGameReward {
    std::int64_t count = 0;
    std::string icon;
    std::string name;
};

// One promoted game as the data file gives it, and the two marks of the plug-in's current offer.
struct PromotionGameInfo {
    static constexpr int DEFAULT_FIRST_SHOW_TIMES = 10;
    static constexpr double DEFAULT_SORT = 100;

    std::string id;
    std::string pluginName;  // the module of its dialog
    std::optional<int> questId;
    std::string url;
    std::string icon;
    std::vector<PromotionGameReward> rewards;
    // Rounds played before the game is offered, and the period at which it is offered again; always above 0.
    int firstShowTimes = DEFAULT_FIRST_SHOW_TIMES;
    double promotionSort = DEFAULT_SORT;
    // None: every channel. Otherwise the game is seen where one of these occurs in the channel's name.
    std::optional<std::vector<std::string>> channels;

    bool received = false;  // its quest is known and rewarded
    bool pop = false;       // needs no pop-up in this run

    static PromotionGameInfo fromJson(const Json& entry);
};

inline constexpr const char* PROMOTION_GAMES_FILE = "plugin/qxPluginPromotionGame/res/config/gameInfo.json";

// The games of the data file, in file order; none when it is missing, is not JSON or has no list.
std::vector<PromotionGameInfo> readPromotionGames();

// The games seen on the channel, in the given order. Channels are plain substrings: "Hua" keeps a game on "HuaWei".
std::vector<PromotionGameInfo> promotionGamesOn(const std::vector<PromotionGameInfo>& games, std::string_view channel);

}  // namespace qx
