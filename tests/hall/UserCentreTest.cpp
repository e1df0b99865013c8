// The user centre: the rules of its texts and names, the gender sent once as it closes, the backpack's marks that
// follow whatever equips an item, and the honorary title of a score.
#include "support/AppTest.h"

#include "base/Files.h"
#include "engine/Image.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigRecords.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/HonoraryTitleHelper.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/usercentre/AchievementDialogs.h"
#include "hall/ui/usercentre/AchievementPanel.h"
#include "hall/ui/usercentre/CertificationLayer.h"
#include "hall/ui/usercentre/PackagePanel.h"
#include "hall/ui/usercentre/PictureListLayer.h"
#include "hall/ui/usercentre/RenameLayer.h"
#include "hall/ui/usercentre/UpGradeAccountLayer.h"
#include "hall/ui/usercentre/UserFaceLayer.h"
#include "hall/ui/usercentre/UserInfoLayer.h"
#include "host/LoginData.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "local/Achievements.h"
#include "local/Ledger.h"

#include <filesystem>
#include <fstream>

namespace qx {

TEST(UserCentreTexts, aNameIsCheckedForSpacesAndWidth) {
    const std::optional<std::string_view> none;
    const struct {
        std::string name;
        std::optional<std::string_view> complaint;
    } cases[] = {
        {"abcdefghijklmn", none},
        {"abcdefghijklmno", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG},
        {"春风十里春风十", none},
        {"春风十里春风十里", ClientString::MODIFY_NICKNAME_ERR_TOO_LONG},
        {"春风 十里", ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR},
        {"春风\t十里", ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR},
        {std::string("ab\x7f"), ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR},
        {"春风　十里", none},  // an ideographic space is a character like another
    };
    for (const auto& [name, complaint] : cases) EXPECT_EQ(RenameLayer::checkName(name), complaint) << name;
}

TEST(UserCentreTexts, theRealNameAndTheUpgradePasswordAreCheckedBeforeTheyGo) {
    EXPECT_EQ(CertificationLayer::checkEntries("", ""), "请输入真实姓名");
    EXPECT_EQ(CertificationLayer::checkEntries("张三", ""), "请输入身份证号码");
    EXPECT_EQ(CertificationLayer::checkEntries("张三", "11010519491231002"), "请输入正确的身份证号码");
    EXPECT_EQ(CertificationLayer::checkEntries("张三", "11010519491231002X"), std::nullopt);
    EXPECT_EQ(CertificationLayer::checkEntries("张三", "六个汉字够长"), std::nullopt);  // 18 bytes
    EXPECT_EQ(UpGradeAccountLayer::checkPassword("abc"), std::nullopt);
    EXPECT_EQ(UpGradeAccountLayer::checkPassword("abc-123"), ClientString::STRING_WRONG_PWD_CHAR);
}

TEST(UserCentreTexts, timeLeftChargeAndOwnership) {
    EXPECT_EQ(PackagePanel::timeLeftText(3 * 86400 + 5 * 60), "3天00时05分");
    EXPECT_EQ(PackagePanel::timeLeftText(2 * 3600 + 59), "0天02时00分");
    EXPECT_EQ(PackagePanel::timeLeftText(0), "0天00时00分");
    EXPECT_EQ(PackagePanel::timeLeftText(-40), "0天00时00分");
    constexpr UnixTime NOW = 1'000'000;
    EXPECT_TRUE(PackagePanel::isOwned({.itemId = 5, .count = 0, .timeExpired = NOW + 1}, NOW));
    EXPECT_FALSE(PackagePanel::isOwned({.itemId = 5, .count = 0, .timeExpired = NOW}, NOW));
    EXPECT_FALSE(PackagePanel::isOwned({.itemId = 5, .count = 0, .timeExpired = 0}, NOW));
    EXPECT_TRUE(PackagePanel::isOwned({.itemId = 2, .count = 3, .timeExpired = 0}, NOW));
}

class UserCentreTest : public LoggedInTest {
protected:
    static UserId me() { return theMyself->GetId(); }
};

TEST_F(UserCentreTest, theGenderGoesOnceWithTheLastChoiceWhenTheCentreCloses) {
    ROUTE_USER_INFO.open(UserInfoPage::UserCenter);
    app.wait(0.5);
    ASSERT_NE(theMyself->GetGenderType(), GENDER_FEMALE);
    app.tap("female_check");
    app.tap("male_check");
    app.tap("female_check");
    app.wait(0.2);
    EXPECT_NE(local::theLedger->user(me())->gender, GENDER_FEMALE);  // nothing is sent while the centre is open
    app.tap("UserInfoLayer/close_btn");
    app.wait(1);
    EXPECT_FALSE(shown("UserInfoLayer"));
    EXPECT_EQ(local::theLedger->user(me())->gender, GENDER_FEMALE);
}

// The profile writes the balances whole, with no unit, and a charm below nothing after the atlas's "/" minus.
TEST_F(UserCentreTest, theProfileShowsTheBalancesInFullDigitsAndANegativeCharmAfterItsMinus) {
    app.server("wealth 1234567");
    app.server("gold 98765");
    app.server("beans 20000");
    app.server("tickets 150000");
    app.server("charm -12");
    app.wait(0.5);
    ROUTE_USER_INFO.open(UserInfoPage::UserCenter);
    app.wait(0.5);
    const std::pair<const char*, const char*> rows[]{{"wealth_row", "1234567"}, {"vc_row", "98765"},
                                                     {"hpbean_row", "20000"}, {"ticket_row", "150000"},
                                                     {"charm_row", "/-12"}};
    for (const auto& [row, shown] : rows)
        EXPECT_EQ(seek<AtlasText>(seek<Node>(Driver::find("UserInfoLayer"), row), "value_text")->text(), shown) << row;
    app.server("charm 7");
    app.wait(0.5);
    EXPECT_EQ(seek<AtlasText>(Driver::find("UserInfoLayer/charm_row"), "value_text")->text(), "7");
}

TEST_F(UserCentreTest, anEquipThatAnotherScreenAsksForMarksTheItemItNames) {
    app.server("item 2701 0 604800");
    app.server("item 2702 0 604800");
    thePlazaSession->SendEquipSlotEquip(23003, 2701);
    app.wait(0.5);
    ROUTE_USER_INFO.open(UserInfoPage::Package);
    app.wait(1);
    ASSERT_TRUE(shown("item_2701/equiped_img"));
    app.tap("item_2701/cell_btn");
    // As the dress-up helper does for a new frame, with the backpack open on another one.
    thePlazaSession->SendEquipSlotEquip(23003, 2702);
    app.wait(0.5);
    EXPECT_TRUE(shown("item_2702/equiped_img"));
    EXPECT_FALSE(shown("item_2701/equiped_img"));
    EXPECT_TRUE(theMyself->IsItemEquiped(2702, 23003));
    // The shown item is no longer worn, so its button offers to wear it again.
    app.tap("use_btn");
    app.wait(0.5);
    EXPECT_TRUE(shown("item_2701/equiped_img"));
    EXPECT_FALSE(shown("item_2702/equiped_img"));
}

TEST_F(UserCentreTest, aFailedStepListShowsNoCardsRatherThanAnotherAchievements) {
    const auto open = [](int achievementId) {
        auto* dialog = create<AchievementSubLayer>();
        dialog->setAchievementId(achievementId);
        scene()->addChild(dialog);
        return dialog;
    };
    AchievementSubLayer* first = open(1);
    app.wait(1);
    EXPECT_TRUE(shown("step_101"));
    // Each step's reward count is the atlas's "." (its times sign) and the count, whole.
    const std::pair<const char*, const char*> rewards[]{{"step_101", ".500"}, {"step_103", ".3000"}, {"step_105", ".20"}};
    for (const auto& [step, count] : rewards)
        EXPECT_EQ(seek<AtlasText>(Driver::find(step), "reward_text")->text(), count) << step;
    first->removeFromParent();
    app.server("web fail");
    open(2);
    app.wait(1);
    EXPECT_TRUE(shown("AchievementSubLayer"));
    EXPECT_FALSE(shown("step_101"));
    EXPECT_FALSE(shown("step_201"));
}

// Three achievements make one row, which stands in the middle of its well rather than at its top.
TEST_F(UserCentreTest, aRowOfAchievementsStandsInTheMiddleOfItsWell) {
    app.run("url rodive://goto_userInfo?showLayer=achievement\nwait 2\ntap center_tab_btn\ntap achievement_tab_btn\n"
            "until achievement_1 5\nwait 1\n");
    const Rect cell = Driver::find("achievement_1")->worldBox();
    const Rect well = Driver::find("achievement_scroll")->worldBox();
    EXPECT_NEAR(cell.y + cell.height / 2, well.y + well.height / 2, 1);
    const auto* view = static_cast<ScrollView*>(Driver::find("achievement_scroll"));
    EXPECT_EQ(view->innerSize().height, view->contentSize().height);
}

// The next box's rewards are counted in plain digits, as the service counts them.
TEST_F(UserCentreTest, theNextBoxesRewardsCountInPlainDigits) {
    app.run("url rodive://goto_userInfo?showLayer=achievement\nwait 2\ntap center_tab_btn\ntap achievement_tab_btn\n"
            "until reward_row 5\nwait 1\n");
    const Node* row = Driver::find("reward_row");
    ASSERT_FALSE(row->children().empty());
    for (Node* cell : row->children()) {
        const std::string count = seek<Text>(cell, "count_text")->text();
        EXPECT_TRUE(!count.empty() && std::ranges::all_of(count, [](char c) { return c >= '0' && c <= '9'; })) << count;
    }
}

// The boxes' list names each box by its points and counts its rewards, both in plain digits.
TEST_F(UserCentreTest, theBoxListWritesPointsAndCountsInPlainDigits) {
    app.run("url rodive://goto_userInfo?showLayer=achievement\nwait 2\ntap center_tab_btn\ntap achievement_tab_btn\n"
            "wait 1\n");
    theDirector->runningScene()->add<AchievementRewardListLayer>();
    app.wait(0.5);
    std::vector<const AchievementBoxRecord*> boxes;
    for (const AchievementBoxRecord& box : QxApiRequest::achievements().achievementBoxReward)
        if (!box.IsOpened) boxes.push_back(&box);
    const auto& rows = dynamic_cast<ListView*>(Driver::find("box_list"))->items();
    ASSERT_EQ(rows.size(), boxes.size());
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(seek<Text>(rows[i], "point_text")->text(), std::to_string(boxes[i]->ReqPoint));
        const auto& cells = seek<Node>(rows[i], "item_strip")->children();
        ASSERT_EQ(cells.size(), boxes[i]->PackageItems.size());
        for (std::size_t k = 0; k < cells.size(); ++k)
            EXPECT_EQ(seek<Text>(cells[k], "count_text")->text(), std::to_string(boxes[i]->PackageItems[k].Count));
    }
}

// An achievement that the service lists with more steps finished than it has writes no more than all of them.
TEST_F(UserCentreTest, anAchievementsProgressIsWrittenNoFurtherThanItsSteps) {
    const std::string tabs = "tap center_tab_btn\ntap achievement_tab_btn\n";
    app.run("url rodive://goto_userInfo?showLayer=achievement\nwait 2\n" + tabs + "wait 1\n");
    auto& list = QxApiRequest::achievements().achievementMainList;
    ASSERT_FALSE(list.empty());
    AchievementRecord& record = list.front();
    ASSERT_FALSE(record.ChildAchievementIds.empty());
    record.Status = 0;
    record.ChildAchievementIds.resize(2, record.ChildAchievementIds.front());
    record.UserFinishedChildIds = record.ChildAchievementIds;
    record.UserFinishedChildIds.push_back(record.ChildAchievementIds.back());
    app.run(tabs + "wait 1\n");
    const std::size_t steps = record.ChildAchievementIds.size();
    EXPECT_TRUE(shown(format("achievement_{}/progress_text/\"{}/{}\"", record.Id, steps, steps)));
}

// Every count of steps done that a shipped achievement can reach, from the first that glows, has its glowing medal.
TEST_F(UserCentreTest, everyCountOfStepsThatAnAchievementReachesHasItsGlow) {
    ASSERT_FALSE(local::theAchievements->all().empty());
    for (const local::Achievement& achievement : local::theAchievements->all())
        for (std::size_t done = AchievementPanel::GLOWING_STEPS; done <= achievement.steps.size(); ++done)
            EXPECT_TRUE(layoutExists(AchievementPanel::glowOf(done))) << achievement.name << ", " << done << " done";
}

// The journey upgrades a guest, changes his password and logs in with the new one after a restart.
TEST_F(UserCentreTest, theUpgradeAndThePasswordChangeLeaveNoSecretInTheLogOrInClear) {
    app.runFile(Driver::journeysFolder() / "usercentre_upgrade.drive");
    const std::map<std::string, std::string> secrets{
        {"first password", "abc_123"},
        {"new password", "Newer_pass9"},
        {"stored password", transformPassword("Newer_pass9")},
        {"session key", theMyself->GetSessionKey()},
    };
    std::map<std::string, std::string> places{{"the log", app.logText()}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(thePaths->data)) {
        const Path relative = std::filesystem::relative(entry.path(), thePaths->data);
        if (entry.is_regular_file() && *relative.begin() != "server")
            places[relative.generic_string()] = readFile(entry.path()).value_or("");
    }
    for (const auto& [what, secret] : secrets)
        for (const auto& [where, content] : places)
            EXPECT_EQ(content.find(secret), std::string::npos) << "the " << what << " is in " << where;
    EXPECT_EQ(app.logText().find("246810"), std::string::npos) << "the SMS code is in the log";
}

TEST_F(UserCentreTest, aFaceOfHisOwnIsAPictureOfModestSizeCutToASquare) {
    const Path folder = thePaths->data / "pictures";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writeFile(folder / "notes.png", "not a picture at all"));
    Image wide(300, 120, {200, 40, 40, 255});
    ASSERT_TRUE(wide.savePng(folder / "wide.png"));
    // Small on the disk, wider than any picture is shown.
    ASSERT_TRUE(Image(static_cast<int>(Image::MOST_SIDE) + 1, 3, {40, 90, 200, 255}).savePng(folder / "vast.png"));
    {
        std::ofstream huge(folder / "huge.jpg", std::ios::binary);
        huge.seekp(static_cast<std::streamoff>(UserFaceLayer::MAX_PICTURE_BYTES));
        huge.put('\0');
    }
    EXPECT_EQ(UserFaceLayer::prepareFace((folder / "notes.png").string()).complaint, UserFaceLayer::NOT_PICTURE);
    EXPECT_EQ(UserFaceLayer::prepareFace((folder / "huge.jpg").string()).complaint, UserFaceLayer::NOT_SMALL);
    EXPECT_EQ(UserFaceLayer::prepareFace((folder / "missing.png").string()).complaint, UserFaceLayer::NOT_PICTURE);
    EXPECT_EQ(UserFaceLayer::prepareFace((folder / "vast.png").string()).complaint, UserFaceLayer::NOT_FITTING);
    const UserFaceLayer::PreparedFace face = UserFaceLayer::prepareFace((folder / "wide.png").string());
    ASSERT_TRUE(face.complaint.empty());
    const auto square = Image::decode(face.png);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->width, UserFaceLayer::FACE_SIDE);
    EXPECT_EQ(square->height, UserFaceLayer::FACE_SIDE);
    EXPECT_EQ(PictureListLayer::picturesIn(folder).size(), 4u);  // the text file is listed by its name, and refused
}

// By taps, as a VIP picks from his pictures folder: a file that is not a picture, one too large and one that declares
// more pixels than are ever shown are each told, the chooser stays open for another try, and the face stays as it was.
TEST_F(UserCentreTest, aBadPictureIsToldAndChangesNoFace) {
    const Path folder = thePaths->data / "pictures";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writeFile(folder / "notes.png", "not a picture at all"));
    {
        std::ofstream huge(folder / "huge.jpg", std::ios::binary);
        huge.seekp(static_cast<std::streamoff>(UserFaceLayer::MAX_PICTURE_BYTES));
        huge.put('\0');
    }
    ASSERT_TRUE(Image(static_cast<int>(Image::MOST_SIDE) + 1, 3, {40, 90, 200, 255}).savePng(folder / "vast.png"));
    app.server("vip 1");
    app.set("phone.pictures_folder", folder.string());
    const std::string face = theMyself->GetCustomFace();
    app.run("include common/vip_rise.drive\nwait 1\ntap head_btn\nuntil UserInfoLayer 5\ntap face_panel\nuntil UserFaceLayer 5\n");
    for (const auto& [file, complaint] :
         {std::pair{"notes.png", UserFaceLayer::NOT_PICTURE}, std::pair{"huge.jpg", UserFaceLayer::NOT_SMALL},
          std::pair{"vast.png", UserFaceLayer::NOT_FITTING}}) {
        SCOPED_TRACE(file);
        app.run(format("tap custom_btn\nuntil PictureListLayer 5\ntap picture_{}/choose_btn\nuntil \"{}\" 3\n"
                       "expect UserFaceLayer\ngone ToastLayer 5\n",
                       file, complaint));
    }
    app.wait(1);
    EXPECT_EQ(theMyself->GetCustomFace(), face);
    EXPECT_EQ(local::theLedger->user(me())->customFace, face);
}

TEST_F(UserCentreTest, aScoreEarnsTheTitleOfItsLevel) {
    const struct {
        std::optional<Money> score;
        int level;
    } cases[] = {{-5, 1}, {0, 1}, {9999, 1}, {10000, 2}, {19'999'999, 6}, {20'000'000, 7}, {999'999'999'999'9, 7}};
    for (const auto& [score, level] : cases) {
        const HonoraryTitleLevel* title = HonoraryTitleHelper::getUserHonoraryTitleByScore(score);
        ASSERT_NE(title, nullptr) << *score;
        EXPECT_EQ(title->level, level) << *score;
    }
    EXPECT_EQ(HonoraryTitleHelper::getUserHonoraryTitleByScore(std::nullopt), nullptr);
}

}  // namespace qx
