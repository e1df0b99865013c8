// Which of our other games the leave reminder may advertise on a channel.
#include "dravelune/views/task/ReminderLayer.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

using Game = PromotionGameInfo;

// Returns the names of the games that pass, in list order. Leaving channels unset differs from
// giving an empty list: the first lets a game through everywhere, the second nowhere.
std::vector<std::string> kept(std::string_view channel) {
    const std::vector<Game> games{{.pluginName = "Everywhere"},
                                  {.pluginName = "XiaoMiOnly", .channels = std::vector<std::string>{"XiaoMi"}},
                                  {.pluginName = "Nowhere", .channels = std::vector<std::string>{}}};
    std::vector<std::string> names;
    for (const Game& game : ReminderLayer::getChannelPromotion(games, channel)) names.push_back(game.pluginName);
    return names;
}

TEST(ReminderTest, AGameWithChannelsShowsOnlyWhereOneOfThemIsInTheChannelName) {
    EXPECT_EQ(kept("XiaoMi"), (std::vector<std::string>{"Everywhere", "XiaoMiOnly"}));
    // The listed name need only be part of the channel's, so "XiaoMi" also covers "XiaoMi_2",
    // while "release" contains no listed name.
    EXPECT_EQ(kept("XiaoMi_2"), (std::vector<std::string>{"Everywhere", "XiaoMiOnly"}));
    EXPECT_EQ(kept("release"), (std::vector<std::string>{"Everywhere"}));
}

}  // namespace
}  // namespace qx::game
