// The result popup's words for an end state, and the address of a won hand's page.
#include "dravelune/views/seats/ResultNewLayer.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(ResultTextsTest, EachEndStateHasItsWordsAndACappedWinNamesItsScoreTwice) {
    // Only the capped win writes its score into the words, and does so twice; the -5 given with
    // Bankrupt leaves no trace in the text.
    EXPECT_EQ(resultStateText(FinalState::None, 0), "");
    EXPECT_EQ(resultStateText(FinalState::WinLimited, 3000), "有3000金蛋，最多也只能赢3000金蛋");
    EXPECT_EQ(resultStateText(FinalState::TooMuchAutoPlay, 0), "托管了多次，坑惨队友啦");
    EXPECT_EQ(resultStateText(FinalState::Bankrupt, -5), "金蛋都输光了哦");
    EXPECT_EQ(resultStateText(FinalState::Compensated, 0), "系统检测到可能存在作弊行为");
    // Reached through a cast, 5 gets the same empty text as None.
    EXPECT_EQ(resultStateText(static_cast<FinalState>(5), 0), "");
}

TEST(ResultTextsTest, TheShareAddressCarriesTheWinLevelAndEncodesTheNickname) {
    ResultDataItem mine;
    // Written raw, the "&" would start a second rank parameter and the "#" would end the query,
    // losing what follows the name.
    mine.nickName = "小明&rank=9 #1";
    // A resultMode of 3 goes into the address as rank=2.
    mine.resultMode = 3;
    mine.score = 1200;
    mine.contribution = -40;
    const std::string url = resultShareUrl("https://x.example/share?", "release", mine, 4, 20);
    EXPECT_EQ(url.rfind("https://x.example/share?game=dravelune&channel=release&scene=0&rank=2&gold=1200&nickname=", 0),
              0u);
    EXPECT_EQ(url.find("&rank=9"), std::string::npos);
    EXPECT_NE(url.find("&multiple=4&contribution=-40&basescore=20"), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('#'), std::string::npos);
}

}  // namespace
}  // namespace qx::game
