// An amount from a reply or a file is taken only within the range that every amount keeps to.
#include "host/Amount.h"

#include <gtest/gtest.h>

namespace qx {

TEST(AmountTest, TakesOnlyWhatAnAmountCanBe) {
    const std::pair<const char*, Money> cases[] = {
        {"12345", 12345},
        {"\"-800\"", -800},
        {"1000000000000000", MOST_MONEY},
        {"-1000000000000000", -MOST_MONEY},
        {"-9223372036854775808", 0},
        {"9223372036854775807", 0},
        {"1000000000000001", 0},
        {"1e300", 0},
        {"\"lots\"", 0},
        {"null", 0},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(amountOf(Json::parse(json).value()), expected) << json;
    EXPECT_EQ(amountOfText("-9223372036854775808", 7), 7);
    EXPECT_EQ(amountOfText("42", 7), 42);
}

}  // namespace qx
