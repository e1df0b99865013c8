/*
 * Checks that the base parsers and encoders cope with odd input such as wrong kinds, missing
 * names, cut text, bad bytes and altered sealed data. Several cases write a value out, read it
 * back and compare it with the original; others compare with a result worked out by hand. The
 * cases share no state, so they can run in any order.
 */
#include "base/ByteArchive.h"
#include "base/Crypto.h"
#include "base/IniFile.h"
#include "base/Json.h"
#include "support/BaseTest.h"

namespace qx {
namespace {

TEST(Json, ForgivesAbsenceAndWrongKinds) {
    const Json json = *Json::parse(R"({"n":"12","big":9007199254740993,"f":2.9,"list":[1],"huge":1e300})");
    EXPECT_EQ(json["n"].toInt(), 12);
    // This is 2^53 + 1, the first whole number a double cannot hold, so the check fails if
    // integers pass through floating point. It also lies beyond a 32-bit int, hence the empty
    // toInt() below.
    EXPECT_EQ(json["big"].toInt64(), 9007199254740993);
    EXPECT_EQ(json["big"].toInt(), std::nullopt);
    EXPECT_EQ(json["huge"].toInt64(), std::nullopt);
    EXPECT_EQ(json["f"].asInt(), 2);
    EXPECT_EQ(json["list"][0].asString(), "1");
    EXPECT_EQ(json["list"]["x"][3]["y"].toInt(), std::nullopt);
    EXPECT_FALSE(Json::parse("{\"cut\":"));
    // A parser that called itself once per bracket could run out of stack at 100,000 levels.
    EXPECT_TRUE(Json::parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_EQ(Json::object({{"b", "\"蛋"}, {"a", Json::array({1, true, nullptr})}}).dump(),
              R"({"b":"\"蛋","a":[1,true,null]})");
}

// A parse takes time in proportion to the text, however many members an object has or names twice.
TEST(Json, ParsesManyMembersInLinearTimeAndKeepsTheFirstPlaceAndTheLastValueOfARepeatedName) {
    // The same members as an object and as a plain list of names and values: a parse whose cost grew with the
    // members already read would take a hundred times as long for the object, a linear one a few times.
    std::string text = "{\"a\": 1, \"b\": [1, {\"c\": 2}], \"a\": 3";
    std::string list = "[\"a\", 1, \"b\", [1, {\"c\": 2}], \"a\", 3";
    for (int key = 0; key < 80'000; ++key) {
        text += format(", \"k{}\": {}", key, key);
        list += format(", \"k{}\", {}", key, key);
    }
    text += "}";
    list += "]";
    // The best of three runs counts, since an interruption by the system can only make a run
    // longer.
    const auto fastest = [](const std::string& json) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 3; ++round) {
            const auto started = std::chrono::steady_clock::now();
            (void)Json::parse(json);
            best = std::min(best, std::chrono::steady_clock::now() - started);
        }
        return best;
    };
    EXPECT_LT(fastest(text), 20 * fastest(list));
    const auto parsed = Json::parse(text);
    ASSERT_TRUE(parsed);
    // 80,000 generated names plus a and b; the second a replaces the value and adds no member.
    EXPECT_EQ(parsed->members().size(), 80'002u);
    EXPECT_EQ(parsed->members().front().first, "a");
    EXPECT_EQ((*parsed)["a"].asInt(), 3);
    EXPECT_EQ((*parsed)["b"][1]["c"].asInt(), 2);
    EXPECT_EQ((*parsed)["k79999"].asInt(), 79999);

    std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const auto nested = Json::parse(deep);
    ASSERT_TRUE(nested);
    EXPECT_FALSE(Json::parse(deep.substr(1)));
}

TEST(Text, FillsPatternsFromDataSafely) {
    EXPECT_EQ(text::fill("%s得%02d分 %.1f%%", "甲", 7, 2.25f + 0.01f), "甲得07分 2.3%");
    // Text put in for %s is not scanned again. A placeholder left without an argument, here %d,
    // stays as written, and so do %n and the lone % at the end.
    EXPECT_EQ(text::fill("%n %s %d 100%", "%s"), "%n %s %d 100%");
}

TEST(Text, EncodingsRoundTripAndSurviveBadBytes) {
    const std::string sample = "a b&金蛋😀";
    EXPECT_EQ(utf8::encode(utf8::decode(sample)), sample);
    EXPECT_EQ(utf8::substr(sample, 4, 2), "金蛋");
    // The literal is split because a hex escape takes in every hex digit that follows, and a is
    // one. The cut three-byte sequence E9 87 gives one replacement character, not two, and the a
    // after it survives.
    EXPECT_EQ(utf8::decode("\xE9\x87"
                           "a\xFF"),
              U"\uFFFDa\uFFFD");
    EXPECT_EQ(text::urlDecode(text::urlEncode(sample)), sample);
    EXPECT_EQ(text::urlDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(text::utf8ToGb2312("金"), "\xBD\xF0");
    EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(sample)), sample);
}

// A text longer than its 16-bit length allows is cut between two characters, and the field after it still reads.
TEST(ByteArchive, ALongTextIsCutBetweenCharacters) {
    std::string wide;
    for (int i = 0; i < 40000; ++i) wide += "金";
    // The leading one-byte a moves the character boundaries by one, so a cut at one fixed byte
    // offset cannot suit both texts.
    for (const std::string& text : {wide, "a" + wide}) {
        ByteArchive out;
        out.WriteString(text);
        out.WriteUInt16(7);
        ByteArchive in(out.bytes());
        const std::string read = in.ReadString();
        const std::size_t whole = text.size() % 3 + 32767 * 3;
        EXPECT_EQ(read.size(), whole);
        EXPECT_TRUE(read == text.substr(0, whole));
        EXPECT_EQ(in.ReadUInt16(), 7);
        EXPECT_FALSE(in.failed());
    }
}

TEST(IniFile, AValueCannotForgeOtherKeys) {
    IniFile file;
    // Written out raw, this value would read back as a section admin holding right=1.
    file.set("user", "name", "a\n[admin]\nright=1");
    const IniFile again = IniFile::parse(file.dump());
    EXPECT_EQ(again.sections(), file.sections());
}

TEST(Crypto, SealedDataOpensOnlyUnalteredAndWithItsKey) {
    const std::string key = crypto::randomBytes(crypto::KEY_BYTES);
    std::string sealed = crypto::seal(key, "secret");
    EXPECT_EQ(crypto::unseal(key, sealed), "secret");
    EXPECT_FALSE(crypto::unseal(crypto::randomBytes(crypto::KEY_BYTES), sealed));
    sealed.back() ^= 1;
    EXPECT_FALSE(crypto::unseal(key, sealed));
}

}  // namespace
}  // namespace qx
