// The wealth and score that a seat shows: as the lobby writes them, cut and never rounded.
#include "dravelune/views/seats/PlayerLayer.h"
#include "hall/common/GameClientLibUtil.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qx::game
