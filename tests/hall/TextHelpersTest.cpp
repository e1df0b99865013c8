// The text, number and time helpers that nearly every screen leans on: short amounts, splitting, key=value texts,
// form encoding, key spellings, server times and the condition language of the configuration.
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/Helpers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qx {
namespace {

using Pieces = std::vector<std::string>;

// The text holds four digits unless the whole part alone needs more, so three decimals remain only
// beside a single whole digit: 123456 is 12.3456 ten-thousands and becomes "12.34".
TEST(ShortAmount, keepsThreeDecimalsCutAndNeverRoundsUp) {
    struct Case {
        std::int64_t amount;
        const char* text;
        ShortAmount::Unit unit;
    };
    // The amounts sit on both sides of each change of unit, at 10000 and 100000000. 10535, 10855
    // and 99875 end in a 5 just past the last kept digit, where rounding would give 1.054, 1.086
    // and 9.988.
    const Case cases[] = {
        {0, "0", ShortAmount::None},
        {9999, "9999", ShortAmount::None},
        {10000, "1.000", ShortAmount::TenThousand},
        {15000, "1.500", ShortAmount::TenThousand},
        {10535, "1.053", ShortAmount::TenThousand},
        {10855, "1.085", ShortAmount::TenThousand},
        {99875, "9.987", ShortAmount::TenThousand},
        {123456, "12.34", ShortAmount::TenThousand},
        {12345678, "1234", ShortAmount::TenThousand},   // no point left at the end
        {99999999, "9999", ShortAmount::TenThousand},   // not "10000" that it does not reach
        {100000000, "1.000", ShortAmount::HundredMillion},
        {123456789, "1.234", ShortAmount::HundredMillion},
        {1'234'567'000'000, "12345", ShortAmount::HundredMillion},  // the whole part stays whole
        {INT64_MAX, "92233720368", ShortAmount::HundredMillion},
    };
    for (const Case& c : cases) {
        const ShortAmount shown = GameClientLibUtil::wealthConvertion(c.amount);
        EXPECT_EQ(shown.text, c.text) << c.amount;
        EXPECT_EQ(shown.unit, c.unit) << c.amount;
    }
    // The unit is appended to the text as it stands, so the trailing zeros stay here, unlike in
    // amountText.
    EXPECT_EQ(GameClientLibUtil::wealthConvertion(15000).withUnit(), "1.500万");
}

// The digits are cut as in the test above, then zeros at the end of the fraction go, and the point
// with them if nothing follows it: "10.00" becomes "10". A loss is cut towards zero, so -19999
// gives -1.999 and not -2. INT64_MIN is listed because its magnitude does not fit in an int64_t,
// so a plain negation would overflow.
TEST(ShortAmount, isWrittenWithoutTrailingZerosAndWithASignOnlyForALoss) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "1万"},
        {15000, "1.5万"},
        {19999, "1.999万"},
        {10535, "1.053万"},
        {99875, "9.987万"},
        {100000, "10万"},
        {123456, "12.34万"},
        {12345678, "1234万"},
        {99999999, "9999万"},
        {100000000, "1亿"},
        {123456789, "1.234亿"},
        {-25000, "-2.5万"},
        {-19999, "-1.999万"},
        {-300, "-300"},
        {-1, "-1"},
        {INT64_MAX, "92233720368亿"},
        {INT64_MIN, "-92233720368亿"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GameClientLibUtil::amountText(amount), text) << amount;
    // amountOf leaves the unit out of the text and returns it beside it, with the sign kept in the
    // text.
    EXPECT_EQ(GameClientLibUtil::amountOf(-100000).text, "-10");
    EXPECT_EQ(GameClientLibUtil::amountOf(-100000).unit, ShortAmount::TenThousand);
}

// The third argument keeps empty pieces and the fourth returns the separators as pieces of their
// own; both are off by default.
TEST(StringSplit, dropsEmptyPiecesUnlessAskedAndCanKeepTheSeparators) {
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,,b", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,,b", ",", true), (Pieces{"a", "", "b"}));
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,b,", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(GameClientLibUtil::StringSplit("a,b,", ",", true), (Pieces{"a", "b", ""}));
    // An empty text has no pieces at all, but when empty ones are kept it counts as a single empty
    // piece.
    EXPECT_EQ(GameClientLibUtil::StringSplit("", ","), Pieces{});
    EXPECT_EQ(GameClientLibUtil::StringSplit("", ",", true), Pieces{""});
    EXPECT_EQ(GameClientLibUtil::StringSplit("1 金蛋\n2 银蛋", "\n"), (Pieces{"1 金蛋", "2 银蛋"}));
    // The separator is matched as a whole, so "--" comes back as one piece.
    EXPECT_EQ(GameClientLibUtil::StringSplit("a--b", "--", false, true), (Pieces{"a", "--", "b"}));

    // The other splitter takes every character as a separator.
    EXPECT_EQ(split("a,,b", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(split(",,", ","), Pieces{});
    // The same second argument given to StringSplit would be one separator of two characters, so
    // the two functions are not interchangeable.
    EXPECT_EQ(split("a;b,c", ",;"), (Pieces{"a", "b", "c"}));
}

TEST(KeyValueString, readsWholePairsAndDecodesOnlyTheUrl) {
    const KeyValues scheme = GameClientLibUtil::parseKeyValueString("RoomType=1&PlayMethod=2");
    EXPECT_EQ(scheme, (KeyValues{{"PlayMethod", "2"}, {"RoomType", "1"}}));
    // A key with an empty value is dropped, so a caller cannot tell it from a key that was never
    // there.
    EXPECT_EQ(GameClientLibUtil::parseKeyValueString("a=&b=2"), (KeyValues{{"b", "2"}}));
    // The pairs are parted before the value of url is decoded, so its %26 becomes an ampersand
    // without ending the pair. The same code under y stays as written.
    EXPECT_EQ(GameClientLibUtil::parseKeyValueString("url=a%26b+c&y=%26"), (KeyValues{{"url", "a&b c"}, {"y", "%26"}}));
    // Of a repeated key the last value wins.
    EXPECT_EQ(GameClientLibUtil::parseKeyValueString("k=1&k=2"), (KeyValues{{"k", "2"}}));
    // An empty key, an empty piece and a piece without an equals sign are each skipped, and the
    // rest of the text is still read.
    EXPECT_EQ(GameClientLibUtil::parseKeyValueString("=1&&x"), KeyValues{});
}

TEST(FormEncoding, spacesBecomePlusAndOtherBytesPercentCodes) {
    EXPECT_EQ(GameClientLibUtil::encodeUrl("a b&c"), "a+b%26c");
    EXPECT_EQ(GameClientLibUtil::encodeUrl("A-z_0.9*"), "A-z_0.9*");
    // The character is three bytes in UTF-8 and each gets its own code, in capital hex digits.
    // Decoding takes small ones as well.
    EXPECT_EQ(GameClientLibUtil::encodeUrl("蛋"), "%E8%9B%8B");
    EXPECT_EQ(GameClientLibUtil::decodeUrl("a+b%26c"), "a b&c");
    EXPECT_EQ(GameClientLibUtil::decodeUrl("%e8%9b%8b"), "蛋");
    // A percent sign without two hex digits after it is kept as plain text, so malformed input
    // passes through unchanged.
    EXPECT_EQ(GameClientLibUtil::decodeUrl("100%"), "100%");
    EXPECT_EQ(GameClientLibUtil::decodeUrl("%zz"), "%zz");
}

TEST(NumbersAndFractions, digitsComeLeastSignificantFirstAndFractionsStayWithinOne) {
    EXPECT_EQ(GameClientLibUtil::resolveNumber(1203), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(GameClientLibUtil::resolveNumber(0), std::vector<int>{0});
    // The sign is lost: -12 gives the digits of 12.
    EXPECT_EQ(numberToArray(-12), (std::vector<int>{2, 1}));

    // A total of 0 is never divided by: any progress made counts as complete, and none as nothing.
    EXPECT_EQ(GameClientLibUtil::calProcessPercent(5, 0), 1);
    EXPECT_EQ(GameClientLibUtil::calProcessPercent(0, 0), 0);
    EXPECT_EQ(GameClientLibUtil::calProcessPercent(-3, 10), 0);
    EXPECT_EQ(GameClientLibUtil::calProcessPercent(30, 20), 1);
    // A quarter is exact in binary, so comparing with EXPECT_EQ holds here; a fraction such as 0.1
    // would want a tolerance.
    EXPECT_EQ(GameClientLibUtil::calProcessPercent(5, 20), 0.25);
}

TEST(KeySpellings, snakeCaseBecomesCamelCase) {
    EXPECT_EQ(underline2UpperCamel("expire_time"), "ExpireTime");
    EXPECT_EQ(underline2LowerCamel("expire_time"), "expireTime");
    // Leading, doubled and trailing underscores vanish. The lower form keeps its first letter
    // small even after a leading underscore, hence "aB" below.
    EXPECT_EQ(underline2UpperCamel("_a__b_"), "AB");
    EXPECT_EQ(underline2LowerCamel("_a__b_"), "aB");
    EXPECT_EQ(underline2LowerCamel("recharge_order_no"), "rechargeOrderNo");
}

// The server writes its times in its own zone, so a time text means one moment on every device.
TEST(ServerTimes, aTimeTextIsReadInTheServersZone) {
    // 1704067200 is midnight UTC on that day, so the server's zone is eight hours ahead. Three
    // o'clock there is 18000 seconds earlier and still falls on the previous day in UTC.
    EXPECT_EQ(formatTimeString2Stamp("2024-01-01 08:00:00"), 1704067200);
    EXPECT_EQ(formatTimeString2Stamp("2024-01-01 03:00:00"), 1704049200);
    // Words before the time are skipped.
    EXPECT_EQ(formatTimeString2Stamp("到期 2024-01-01 08:00:00"), 1704067200);
    // 0 stands for a text without a full time, and a date alone is not enough.
    EXPECT_EQ(formatTimeString2Stamp(""), 0);
    EXPECT_EQ(formatTimeString2Stamp("2024-01-01"), 0);
    // A negative time has no date, whereas 0 is a valid moment here, unlike the 0 that the parser
    // returns for failure.
    EXPECT_FALSE(formatUnixTime2Date(-1));
    ASSERT_TRUE(formatUnixTime2Date(0));
}

// A term is a two-letter comparison and a number, and terms are joined by an ampersand. Both ends
// of ge4&le7 belong to the range, so 4 and 7 hold while 3 and 8 do not.
TEST(Conditions, everyTermMustHold) {
    struct Case {
        const char* condition;
        double value;
        bool holds;
    };
    // What cannot be read never holds: an empty condition, an unknown comparison, and the empty
    // term after the ampersand in "ge4&", although 5 meets the first term.
    const Case cases[] = {
        {"ge4&le7", 7, true}, {"ge4&le7", 4, true}, {"ge4&le7", 8, false}, {"ge4&le7", 3, false},
        {"eq3", 3, true},     {"ne3", 3, false},    {"gt3", 3, false},     {"lt3", 2.5, true},
        {"", 0, false},       {"xx3", 3, false},    {"ge4&", 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simpleConditionJudge(c.condition, c.value), c.holds) << c.condition << " " << c.value;
}

}  // namespace
}  // namespace qx
