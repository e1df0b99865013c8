// The month's ranking: faces named by their addresses, names shortened by width, the period named by the device's
// month, scores rounded as they arrive and the user alone after a failed answer; the list's fifty places with the
// user's own place among all of them, and the card, which asks no friend of the user or of a contact and closes on
// the next touch of a row.
#include "plugin/qxPluginNewRank/NewRankLayer.h"
#include "plugin/qxPluginNewRank/NewRankModule.h"
#include "support/AppTest.h"

#include "apisdk/MApiOutput.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "local/Control.h"
#include "local/World.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// An address that has customface anywhere before its file name gives a custom face, named by the
// file name without its extension, and the id stays at 1. Otherwise the file name is the number of
// a built-in face, counted from one, while ids count from zero: face/3.png gives id 2. A bare
// 3.png, with no slash at all, must work too.
TEST(NewRankModuleTest, AFaceAddressNamesACustomFaceOrABuiltInOneCountedFromOne) {
    struct Case {
        std::string address;
        std::string custom;
        int faceId;
    };
    for (const Case& c : {Case{"http://x/customface/abc.png", "abc", 1}, Case{"http://x/face/3.png", "", 2},
                          Case{"http://x/img/customface_abc/9f.png", "9f", 1}, Case{"3.png", "", 2}}) {
        const FaceOfUrl face = NewRankModule::getCustomFaceByUrl(c.address);
        EXPECT_EQ(face.customFace, c.custom) << c.address;
        EXPECT_EQ(face.faceId, c.faceId) << c.address;
    }
}

// Width counts a letter as one and a Chinese character or full-width sign as two. Fifteen fits, as
// seven wide characters and a letter do, and sixteen is cut. What is kept before the dots is
// twelve wide, or thirteen where a leading letter shifts the wide characters by one.
TEST(NewRankModuleTest, NamesWiderThanTheLimitKeepTheirFrontAndTwoDots) {
    struct Case {
        std::string name;
        std::string shown;
    };
    for (const Case& c : {Case{"abcdefghijklmno", "abcdefghijklmno"}, Case{"abcdefghijklmnop", "abcdefghijkl.."},
                          Case{"一二三四五六七八", "一二三四五六.."}, Case{"a一二三四五六七八", "a一二三四五六.."},
                          Case{"一二三四五六七！", "一二三四五六.."}, Case{"一二三四五六七a", "一二三四五六七a"},
                          Case{"", ""}})
        EXPECT_EQ(NewRankModule::GetShortName(c.name, NewRankModule::NAME_WIDTH), c.shown) << c.name;
}

// Both ends of a month are tried: the last minute of December still belongs to 20261201, and the
// next day starts 20270101. Months of one digit are padded with a zero.
TEST(NewRankModuleTest, ThePeriodIsTheFirstDayOfTheDevicesMonth) {
    EXPECT_EQ(NewRankModule::periodId(toUnixTime({.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59})),
              "20261201");
    EXPECT_EQ(NewRankModule::periodId(toUnixTime({.year = 2027, .month = 1, .day = 1})), "20270101");
    EXPECT_EQ(NewRankModule::periodId(toUnixTime({.year = 2027, .month = 9, .day = 30})), "20270901");
}

class NewRankTest : public LoggedInTest {
protected:
    static RankRow row(UserId userId, double score) {
        return {.userId = userId, .score = score, .nickname = format("玩家{}", userId),
                .headerImg = "images/Face/2-1.png"};
    }
    // So many strangers, with the user at the given place from 1 (none for 0).
    static std::vector<RankRow> rows(int count, int userPlace) {
        std::vector<RankRow> made;
        // The score falls by one with each place, so the list is already in order and a score
        // tells its place: place 55 has 9945. A stranger's id tells it too, 2000003 at place 3.
        // Places start at 1, so a userPlace of 0 matches none.
        for (int place = 1; place <= count; ++place)
            made.push_back(row(place == userPlace ? theMyself->GetId() : 2'000'000 + place, 10'000 - place));
        return made;
    }
    // The layer gets its list ready-made, so no answer from a server is needed and the test
    // decides who stands where.
    NewRankLayer* open(std::vector<RankRow> list) {
        auto* layer = create<NewRankLayer>(std::move(list));
        scene()->addChild(layer);
        app.wait(0.5);
        return layer;
    }
    // Reads a text in the user's own strip under the list. The cast is unchecked, so the name must
    // be that of a Text.
    static std::string mine(std::string_view name) {
        return static_cast<Text*>(Driver::find(format("img_user_info/{}", name)))->text();
    }
};

// The two scores tell rounding of halves to the even number from other ways: 12.5 becomes 12 and
// 13.5 becomes 14, where rounding halves up would give 13 and 14, and cutting off 12 and 13.
TEST_F(NewRankTest, ScoresAreRoundedAsTheyArriveAndAFailedAnswerLeavesTheUserAlone) {
    MApiOutput answer{.code = 200, .success = true};
    answer.data = Json::array({Json::object({{"user_id", 7}, {"score", 12.5}, {"nickname", "甲"},
                                             {"header_img", "http://x/face/3.png"}}),
                               Json::object({{"user_id", 8}, {"score", 13.5}, {"nickname", "乙"},
                                             {"header_img", "http://x/face/4.png"}})});
    const auto arrived = NewRankModule::rowsOf(true, answer);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].score, 12);
    EXPECT_EQ(arrived[1].score, 14);
    EXPECT_EQ(arrived[0].headerImg, "images/Face/2-1.png");
    // Whether or not the call itself went through, an answer with no rows gives one row, the
    // user's own with score 0, and not an empty ranking.
    for (const bool ok : {false, true}) {
        const auto alone = NewRankModule::rowsOf(ok, MApiOutput{.code = 200, .data = Json::array()});
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(alone[0].userId, theMyself->GetId());
        EXPECT_EQ(alone[0].score, 0);
    }
}

// Place 55 lies beyond the fifty cells, so the strip can only know it from the full list of sixty.
TEST_F(NewRankTest, FiftyPlacesShowAndTheUsersOwnPlaceCountsThemAll) {
    open(rows(60, 55));
    EXPECT_EQ(static_cast<TableView*>(Driver::find("rank_panel"))->cellCount(), 50);
    EXPECT_EQ(mine("txt_rank"), "55");
    EXPECT_EQ(mine("txt_rank_score"), "9945");
    EXPECT_FALSE(shown("img_user_info/img_rank"));
    // Cells are counted from 1 here. The first place has a picture instead of its number, the
    // fourth has the number as text.
    EXPECT_TRUE(shown("rank_panel/example#1/img_rank"));
    EXPECT_FALSE(shown("rank_panel/example#1/txt_rank"));
    EXPECT_TRUE(shown("rank_panel/example#4/txt_rank/\"4\""));
}

TEST_F(NewRankTest, AUserOffTheListSeesTheMarkAndNoScore) {
    open(rows(2, 0));
    EXPECT_EQ(static_cast<TableView*>(Driver::find("rank_panel"))->cellCount(), 2);
    EXPECT_TRUE(shown("img_user_info/img_rank"));
    EXPECT_EQ(mine("txt_rank_score"), "0");
}

TEST_F(NewRankTest, TheCardAsksNoFriendOfTheUserOrAContactAndANextTouchOfARowOnlyClosesIt) {
    const UserId bot = local::theWorld->bots[3].id;
    app.server(format("friend {}", 3));
    app.wait(0.5);
    // The contact must have reached the host before the card opens; otherwise place 2 would be a
    // stranger's and the button would rightly show.
    ASSERT_TRUE(theMyself->GetContacts().contains(bot));
    std::vector<RankRow> list = rows(5, 1);
    // Index 1 is place 2, so the list now starts with the user, then the contact, then strangers.
    list[1].userId = bot;
    open(list);
    const auto card = [this](int place) {
        app.tap(format("rank_panel/example#{}", place));
        app.wait(0.3);
    };
    for (const int place : {1, 2}) {
        card(place);
        EXPECT_TRUE(shown("userInfo_bg")) << place;
        EXPECT_FALSE(shown("btn_add_friend")) << place;
        app.tap("userInfo_bg/img_close");
        app.wait(0.3);
    }
    card(3);
    EXPECT_TRUE(shown("btn_add_friend"));
    EXPECT_TRUE(shown("txt_user_id/\"2000003\""));
    app.tap(Vec2{700, 700});  // a row's place, under the card's cover
    app.wait(0.3);
    // Had the touch also reached the row beneath, another card would be up now. The tap on place 4
    // then shows that rows open cards again.
    EXPECT_FALSE(shown("userInfo_bg"));
    card(4);
    EXPECT_TRUE(shown("txt_user_id/\"2000004\""));
}

}  // namespace
}  // namespace qx
