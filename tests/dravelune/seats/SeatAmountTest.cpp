// The wealth and score that a seat shows, cut and never rounded; and the change of contribution that rises from it
// after a bomb.
#include "dravelune/views/seats/PlayerLayer.h"

#include <gtest/gtest.h>

#include <limits>

namespace qx::game {
namespace {

// Four characters of the quotient, its sign among them, read back as a number: cut, never rounded up.
TEST(SeatAmountTest, CutsTheQuotientToFourCharacters) {
    const struct {
        Money value;
        const char* text;
        const char* unit;
    } cases[] = {
        {0, "0", ""},
        {9999, "9999", ""},
        {10000, "1", "万"},
        {12345, "1.23", "万"},
        {19999, "1.99", "万"},
        {20300, "2.03", "万"},
        {10100, "1.01", "万"},
        {120000, "12", "万"},
        {1234567, "123", "万"},
        {12345678, "1234", "万"},
        {99999999, "9999", "万"},
        {100000000, "1", "亿"},
        {123456789, "1.23", "亿"},
        {-12345, "-1.2", "万"},
        {-10000, "-1", "万"},
        {-5, "-5", ""},
        // A whole part past four characters stays whole rather than write a tenth of the amount.
        {1'234'567'000'000, "12345", "亿"},
        {std::numeric_limits<Money>::max(), "92233720368", "亿"},
        {std::numeric_limits<Money>::min(), "-92233720368", "亿"},
    };
    for (const auto& [value, text, unit] : cases) {
        const SeatAmount amount = seatAmount(value);
        EXPECT_EQ(amount.text, text) << value;
        EXPECT_EQ(amount.unit, unit) << value;
    }
}

TEST(SeatAmountTest, OnlyAUnitHasAPicture) {
    EXPECT_EQ(seatAmount(500).unitImage, "");
    EXPECT_EQ(seatAmount(50000).unitImage, "dravelune/images/player/jinbishuzi_wan.png");
    EXPECT_EQ(seatAmount(500000000).unitImage, "dravelune/images/player/jinbishuzi_yi.png");
}

// The loss atlas draws "/" as its minus and passes over the change's own "-"; no change is a loss of nothing.
TEST(SeatAmountTest, WritesAChangeOfContributionAfterTheAtlasSign) {
    const struct {
        int change;
        std::string_view atlas;
        const char* text;
    } cases[] = {
        {120, "win_atlas", ".120"},
        {1, "win_atlas", ".1"},
        {-80, "lose_atlas", "/-80"},
        {0, "lose_atlas", "/0"},
        {std::numeric_limits<int>::min(), "lose_atlas", "/-2147483648"},
    };
    for (const auto& [change, atlas, text] : cases) {
        const ContributionPopup popup = contributionPopup(change);
        EXPECT_EQ(popup.atlas, atlas) << change;
        EXPECT_EQ(popup.text, text) << change;
    }
}

}  // namespace
}  // namespace qx::game
