// The wealth and score that a seat shows: cut to four characters before its unit, never rounded.
#include "dravelune/views/seats/PlayerLayer.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(SeatAmountTest, CutsToFourCharactersBeforeTheUnit) {
    const struct {
        Money value;
        const char* text;
        const char* unit;
    } cases[] = {
        {0, "0", ""},           {9999, "9999", ""},        {10000, "1", "万"},
        {12345, "1.23", "万"},  {19999, "1.99", "万"},     {20300, "2.03", "万"},
        {1234567, "123", "万"}, {12345678, "1234", "万"},  {99999999, "9999", "万"},
        {100000000, "1", "亿"}, {123456789, "1.23", "亿"}, {-12345, "-1.2", "万"},
        {-5, "-5", ""},         {120000, "12", "万"},      {1020000, "102", "万"},
    };
    for (const auto& [value, text, unit] : cases) {
        const SeatAmount amount = seatAmount(value);
        EXPECT_EQ(amount.text, text) << value;
        EXPECT_EQ(amount.unit, unit) << value;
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
