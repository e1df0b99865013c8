/*
 * Decodes the promoted games from JSON into plain records and filters them by channel.
 * readPromotionGames passes each entry of "games" through fromJson, which settles defaults and the
 * meaning of "channels"; promotionGamesOn relies on that meaning and returns copies, leaving its
 * input as it was.
 */
#include "hall/common/PromotionGames.h"

#include "base/Json.h"
#include "hall/common/GameClientLibUtil.h"

#include <algorithm>

namespace qx {

PromotionGameInfo PromotionGameInfo::fromJson(const Json& entry) {
    PromotionGameInfo game{
        .id = entry["id"].asString(),
        .pluginName = entry["pluginName"].asString(),
        .questId = entry["questId"].toInt(),
        .url = entry["url"].asString(),
        .icon = entry["icon"].asString(),
        .rewards = entry["rewards"].map([](const Json& reward) {
            return PromotionGameReward{reward["count"].asInt64(), reward["icon"].asString(), reward["name"].asString()};
        }),
        .promotionSort = entry["promotionSort"].asDouble(DEFAULT_SORT)};
    // A period that is not a positive number of rounds would divide by nothing.
    const int firstShowTimes = entry["firstShowTimes"].asInt(DEFAULT_FIRST_SHOW_TIMES);
    // A period of 0 or -3 becomes 10, the same as a missing one.
    game.firstShowTimes = firstShowTimes > 0 ? firstShowTimes : DEFAULT_FIRST_SHOW_TIMES;
    // An array gives the names to match. "all", or a value that is neither array nor string,
    // leaves channels unset, which means everywhere; any other string gives an empty list, which
    // matches nowhere.
    const Json& channels = entry["channels"];
    if (channels.isArray())
        game.channels = channels.map([](const Json& name) { return name.asString(); });
    else if (channels.isString() && channels.asString() != "all")
        game.channels = std::vector<std::string>{};
    return game;
}

std::vector<PromotionGameInfo> readPromotionGames() {
    return GameClientLibUtil::readJsonToTable(PROMOTION_GAMES_FILE)["games"].map(&PromotionGameInfo::fromJson);
}

std::vector<PromotionGameInfo> promotionGamesOn(const std::vector<PromotionGameInfo>& games, std::string_view channel) {
    std::vector<PromotionGameInfo> kept;
    for (const PromotionGameInfo& game : games) {
        const bool here = !game.channels || std::ranges::any_of(*game.channels, [channel](const std::string& name) {
            // Empty names are skipped because find("") succeeds in any text and would show the
            // game on every channel.
            return !name.empty() && channel.find(name) != std::string_view::npos;
        });
        if (here) kept.push_back(game);
    }
    return kept;
}

}  // namespace qx
