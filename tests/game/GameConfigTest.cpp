// The game's data tables as the views read them, the currency word, the offers and the player's setting.
#include "dravelune/conf/GameConfig.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableTexts.h"
#include "engine/FileUtils.h"
#include "host/ConfigStore.h"
#include "support/BaseTest.h"

namespace qx::game {
namespace {

// Looks up texts, offers, equipment, props and quests through GameConfigMgr and compares them with
// the values the views expect. The fixture installs the file access and the configuration store
// that the manager works with. Most tests make their own manager, so a currency word or setting
// changed in one does not reach the next. The saved setting depends on order: it has to be loaded
// before a save writes anything.
class GameConfigTest : public BaseTest {
protected:
    Installed<FileUtils> files{theFileUtils};
    Installed<ConfigStore> store{theConfigStore};
};

TEST_F(GameConfigTest, TextsByKeyByPositionAndByCode) {
    const GameConfigMgr config;
    EXPECT_EQ(config.text("WEALTH"), "金蛋");
    // Positions in a text list count from 1, so position 1 is the front entry.
    EXPECT_EQ(config.text("CHAT_STRING", 1), config.texts("CHAT_STRING").front());
    // Eight phrases, each spoken by its voice "p1.mp3" to "p8.mp3".
    EXPECT_EQ(config.texts("CHAT_STRING").size(), 8u);
    EXPECT_EQ(std::size(GameSoundMgr::Voice::CHAT), 8u);
    // The voices are a plain array counted from 0, so the eighth phrase, position 8 in the texts,
    // is spoken by entry 7.
    EXPECT_STREQ(GameSoundMgr::Voice::CHAT[7], "p8.mp3");
    EXPECT_EQ(config.text("GAME_MODE", 4), "百变癞子");
    EXPECT_EQ(config.text("USE_ITEM_TIPS", "ITEM_BUY_SUCCESS"), "购买成功");
    // Position 0 lies before the first entry. Like an unknown key it gives an empty text and not
    // an error.
    EXPECT_EQ(config.text("CHAT_STRING", 0), "");
    EXPECT_EQ(config.text("NO_SUCH_KEY", 3), "");
    EXPECT_EQ(text::fill(config.text("GAME_FORBID_OP_USER"), "小明"),
              "[ 小明 ]给您敬了一杯铁观音，本局就多喝茶，少聊天吧！");
    EXPECT_EQ(config.text("GAME_FIRBIDEN_QUIT"), "游戏正在进行中,不允许中途退出");
    EXPECT_EQ(config.text("ROOM_FORCE_STANDUP"), "您确定退出房间么?");
    EXPECT_EQ(config.text("GAME_USER_NOT_GET_SHUFFLE"), "您的手速不够快，再接再厉!没有抢到不会扣除您的金蛋!");
    EXPECT_EQ(config.text("MATCH_QUIT"), "是否退出比赛?");
    EXPECT_EQ(config.text("GAME_RESULT_TIP_NOT_ENOUGH"), "点赞失败，今日没有次数了，请等待刷新!");
}

// The bright cards' holders are named between straight quotes, and told whether their seats change.
TEST(TableWordsTest, TheBrightCardsNameTheirHoldersAndSayWhetherTheSeatsChange) {
    // The two flags say whether one player holds both cards and whether the holders already sit as
    // partners. The first alone selects the one-name sentence; the second then chooses between
    // staying and moving.
    EXPECT_EQ(TableTexts::brightCardsWords("小明", "小明", true, true), "\"小明\"抓到两张亮牌，位置保持不变");
    EXPECT_EQ(TableTexts::brightCardsWords("小明", "小红", false, true),
              "\"小明\"和\"小红\"抓到亮牌,已经是对家位置保持不变");
    EXPECT_EQ(TableTexts::brightCardsWords("小明", "小红", false, false), "\"小明\"和\"小红\"抓到亮牌,即将成为对家");
}

TEST_F(GameConfigTest, TheCurrencyWordFollowsTheRoomIntoNestedTexts) {
    GameConfigMgr wealth;
    wealth.matchGameString(ScoreType::WEALTH);
    EXPECT_EQ(wealth.text("SIT_DOWN_RESULT", 5), "您的金蛋不足，无法在本房间游戏");
    EXPECT_EQ(wealth.text("USE_ITEM_TIPS", "ITEM_WEALTH_LOW"), "金蛋不足，无法使用道具");
    GameConfigMgr score;
    score.matchGameString(ScoreType::HAPPYBEAN);
    EXPECT_EQ(score.text("SIT_DOWN_RESULT", 5), "您的积分不足，无法在本房间游戏");
    // The room's currency replaces the word inside other texts, but the entry for the word itself
    // stays as it is.
    EXPECT_EQ(score.text("WEALTH"), "金蛋");
    // A second room of the launch names its own score, not the first one's.
    score.matchGameString(ScoreType::WEALTH);
    EXPECT_EQ(score.text("SIT_DOWN_RESULT", 5), "您的金蛋不足，无法在本房间游戏");
}

TEST_F(GameConfigTest, OffersByLabelThenRoomThenBankrupt) {
    // The GameConfig functions below are static and are given no manager, so one is installed for
    // them to find.
    Installed<GameConfigMgr> config{theGameConfigMgr};
    EXPECT_EQ(GameConfig::getGameLimitRechargeId("20", 11), 2300108);
    EXPECT_EQ(GameConfig::getGameLimitRechargeId("50", 43), 2300107);
    EXPECT_EQ(GameConfig::getGameLimitRechargeId("vip", 22), 2300106);
    // With no label and a room that has no offer of its own, the choice ends at the bankrupt
    // offer, the id that isBrokenRecharge recognises.
    const int none = GameConfig::getGameLimitRechargeId(std::nullopt, 99);
    EXPECT_EQ(none, 2300104);
    EXPECT_TRUE(GameConfig::isBrokenRecharge(none));
    EXPECT_FALSE(GameConfig::isBrokenRecharge(2300105));

    // On iOS the offer changes between 3.5.9 and 3.6.0. In the Android line, 3.10.2 would sort
    // below 3.6.0 as text; it is the newer one only when the parts are compared as numbers.
    EXPECT_EQ(GameConfigMgr(Platform::Ios, "3.5.9").offerId(RechargeOffer::Bankrupt), 2300124);
    EXPECT_EQ(GameConfigMgr(Platform::Ios, "3.6.0").offerId(RechargeOffer::Bankrupt), 60434);
    EXPECT_EQ(GameConfigMgr(Platform::Android, "3.10.2").offerId(RechargeOffer::Thirty), 30490);
}

TEST_F(GameConfigTest, EquipmentPropsAndQuests) {
    GameConfigMgr config;
    ASSERT_TRUE(config.theme(3103));
    // Three numbers are in play: 3103 is asked for, the entry's own id is 2103, and the file is
    // numbered 2503. None can be used in place of another.
    EXPECT_EQ(config.theme(3103)->csb, "public/ui/theme/theme_2503.csb");
    EXPECT_EQ(config.theme(3103)->id, 2103);
    EXPECT_EQ(config.theme(2105)->rgb, (std::array<int, 3>{255, 186, 65}));
    // An id without an entry gives an empty result, which callers must test before reading fields.
    EXPECT_FALSE(config.theme(2107));
    EXPECT_EQ(config.headFrame(2422), "public/ui/frame/ani_head_2222.csb");
    EXPECT_EQ(config.headFrame(2303), "public/ui/frame/ani_head_aristocrat_level3.csb");
    EXPECT_EQ(config.cardFrame(2901)->outFrame, "public/images/card_frame/frame_hai_1.png");
    EXPECT_FALSE(config.cardFrame(2906));

    ASSERT_TRUE(config.burner(23050));
    EXPECT_EQ(config.burner(23050)->item.price, 2000);
    EXPECT_EQ(config.burner(23049)->item.price, 2000);
    EXPECT_EQ(config.burner(23047)->scale[0], 0.8);
    const auto& props = config.props(PropGroup::Aristocrat);
    ASSERT_EQ(props.size(), 6u);
    EXPECT_EQ(props[2].soundPath, "public/sound/prop/redpacket.mp3");
    EXPECT_EQ(props[3].aniPath, "public/animation/prop/boxingglove/boxing.csb");
    EXPECT_EQ(config.props(PropGroup::Interactive)[5].iconPath, "public/images/prop/icon_bomb.png");
    // props hands out a reference into the manager, so a count written through it has to be there
    // on the next call. A returned copy would lose it.
    config.props(PropGroup::Tools)[0].holdCount = 3;
    EXPECT_EQ(config.props(PropGroup::Tools)[0].holdCount, 3);

    // The leave reminder's words for each recommended quest, in the table's order.
    std::vector<std::pair<int, std::string>> recommended;
    // The texts still contain %d here; the number of rounds is put in later by whoever shows them.
    for (const RecommendQuest& quest : config.recommendQuests()) recommended.emplace_back(quest.id, quest.text);
    EXPECT_EQ(recommended, (std::vector<std::pair<int, std::string>>{{923, "投弹手，再胜利%d局"},
                                                                     {920, "投弹手，再完成%d局"},
                                                                     {924, "投弹手，再胜利%d局"},
                                                                     {921, "投弹手，再完成%d局"},
                                                                     {922, "投弹手，再完成%d局"},
                                                                     {925, "炸弹王，再胜利%d局"}}));
    EXPECT_EQ(config.lotteryQuests(), (std::vector<int>{350, 351, 352, 328, 221, 222}));
}

TEST_F(GameConfigTest, TheSortTypeIsSavedOnlyOnceLoaded) {
    const std::string file = theConfigStore->GetCurrentUserDir() + "config.ini";
    GameConfigMgr config;
    // Set and saved before any load: no file may appear, so values that were never read from disk
    // cannot overwrite a player's saved ones.
    config.setUserCfg("SortType", 2);
    config.saveUserConfig();
    EXPECT_FALSE(std::filesystem::exists(file));

    config.loadUserConfig();
    // Loading replaces the 2 set above; with no file yet, the sort type becomes 1.
    EXPECT_EQ(config.getUserCfg("SortType"), 1);
    config.setUserCfg("SortType", 3);
    config.saveUserConfig();
    // Read through a separate Config, which shows that the value reached the file, under the
    // section dravelune.
    EXPECT_EQ(Config(file).GetIntDefault("dravelune.SortType"), 3);
    GameConfigMgr again;
    // Before loading there is no value at all, which differs from the default of 1 that a load
    // without a file gives.
    EXPECT_EQ(again.getUserCfg("SortType"), std::nullopt);
    again.loadUserConfig();
    EXPECT_EQ(again.getUserCfg("SortType"), 3);
}

}  // namespace
}  // namespace qx::game
