// The wealth and score that a seat shows, as the lobby writes them, cut and never rounded; and the change of
// contribution that rises from it after a bomb.
#include "dravelune/views/seats/PlayerLayer.h"
#include "hall/common/GameClientLibUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace qx::game {
namespace {

TEST(SeatAmountTest, WritesAnAmountAsTheLobbyDoes) {
    const struct {
        Money value;
        const char* text;
        const char* unit;
    } cases[] = {
        {0, "0", ""},
        {9999, "9999", ""},
        {10000, "1", "万"},
        {11350, "1.135", "万"},
        {19990, "1.999", "万"},
        {20300, "2.03", "万"},
        {1234567, "123.4", "万"},
        {12345678, "1234", "万"},
        {99999999, "10000", "万"},
        {100000000, "1", "亿"},
        {123400000, "1.234", "亿"},
        {-12340, "-1.234", "万"},
        {-5, "-5", ""},
        {120000, "12", "万"},
        {1020000, "102", "万"},
    };
    for (const auto& [value, text, unit] : cases) {
        const SeatAmount amount = seatAmount(value);
        EXPECT_EQ(amount.text, text) << value;
        EXPECT_EQ(amount.unit, unit) << value;
        EXPECT_EQ(amount.text + amount.unit, GameClientLibUtil::amountText(value)) << "the lobby writes it otherwise";
    }
}

TEST(SeatAmountTest, KeepsTheWholePartOfAHugeAmount) {
    EXPECT_EQ(seatAmount(1'000'000'000'000).text, "10000");
    EXPECT_EQ(seatAmount(1'234'567'000'000).text, "12345");
}

TEST(SeatAmountTest, OnlyAUnitHasAPicture) {
    EXPECT_EQ(seatAmount(500).unitImage, "");
    EXPECT_EQ(seatAmount(50000).unitImage, "dravelune/images/player/jinbishuzi_wan.png");
    EXPECT_EQ(seatAmount(500000000).unitImage, "dravelune/images/player/jinbishuzi_yi.png");
}

// The loss atlas draws "/" as its minus and "-" as a blank: a loss of 80 read "− 80", and no change "−0".
TEST(SeatAmountTest, WritesAChangeOfContributionWithOneSignOrNone) {
    const struct {
        int change;
        std::string_view atlas;
        const char* text;
    } cases[] = {
        {120, "win_atlas", ".120"},
        {1, "win_atlas", ".1"},
        {-80, "lose_atlas", "/80"},
        {0, "lose_atlas", "0"},
        {std::numeric_limits<int>::min(), "lose_atlas", "/2147483648"},
    };
    for (const auto& [change, atlas, text] : cases) {
        const ContributionPopup popup = contributionPopup(change);
        EXPECT_EQ(popup.atlas, atlas) << change;
        EXPECT_EQ(popup.text, text) << change;
    }
}

}  // namespace
}  // namespace qx::game
