// The lobby's shared kit and state: the reward dialog's pages, the toast's guard against repetition, merged mail
// rewards, version order, the per-user config.ini that the lobby and the card game share, and the stored state
// that only a successful answer may change.
#include "support/AppTest.h"

#include "apisdk/GivePkgItem.h"
#include "dravelune/views/GameConfigMgr.h"
#include "engine/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/core/AppPushHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

// From left to right.
std::vector<std::string> shownRewardNames() {
    std::vector<Node*> labels = Driver::findAll("rewards_name");
    // Each name sits in its own item, and the items stand in a row.
    std::ranges::sort(labels, {}, [](const Node* label) { return label->parent()->position().x; });
    std::vector<std::string> names;
    for (Node* node : labels) names.push_back(static_cast<Text*>(node)->text());
    return names;
}

}  // namespace

class LobbyKitTest : public LoggedInTest {};

// The last page's one reward stands in a band shortened to it, which still holds the rewards' whole view.
TEST_F(LobbyKitTest, fourRewardsShowAsAPageOfThreeAndAPageOfOneThenTellTheLobby) {
    int dismissed = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, this, [&] { ++dismissed; });
    ReceiveRewardsLayer::show({{100, "", "甲"}, {200, "", "乙"}, {300, "", "丙"}, {400, "", "丁"}});
    app.wait(1);
    EXPECT_EQ(shownRewardNames(), (std::vector<std::string>{"甲", "乙", "丙"}));
    const auto bandWidth = [] { return Driver::find("receive_rewards_panel")->worldBox().width; };
    const float fullBand = bandWidth();

    const Vec2 outside{4, 4};
    app.tap(outside);
    app.wait(1);
    EXPECT_EQ(shownRewardNames(), std::vector<std::string>{"丁"});
    EXPECT_EQ(dismissed, 0);
    EXPECT_LT(bandWidth(), fullBand * 2 / 3);
    EXPECT_GE(bandWidth(), Driver::find("rewards_scrollview")->worldBox().width);

    app.tap(outside);
    app.wait(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(shown("rewards_name"));
}

// A count as long as the first recharge's eggs stands inside its cell's rim, as a short one does at its own size.
TEST_F(LobbyKitTest, aLongRewardCountKeepsInsideItsCell) {
    ReceiveRewardsLayer::show({{100000, "", "金蛋"}, {5, "", "记牌器"}});
    app.wait(1.5);
    std::vector<Node*> counts = Driver::findAll("wealth_atlas");
    ASSERT_EQ(counts.size(), 2U);
    std::ranges::sort(counts, {}, [](const Node* count) { return count->worldBox().width; });
    EXPECT_FLOAT_EQ(counts.front()->worldBox().width, counts.front()->contentSize().width);
    const Rect count = counts.back()->worldBox();
    const Rect cell = counts.back()->parent()->children().front()->worldBox();
    constexpr float RIM = 10;
    EXPECT_GE(count.x, cell.x + RIM);
    EXPECT_LE(count.right(), cell.right() - RIM);
}

// The first gift's rewards open by themselves: a tap that arrives as they pop in, or just after, meant for the button
// that stood there, leaves them in sight, and a tap once they have stood a moment takes them.
TEST_F(LobbyKitTest, aRevealThatHoldsTapsShowsItsRewardsBeforeATapTakesThem) {
    ReceiveRewardsLayer::show({{100, "", "甲"}, {200, "", "乙"}})->holdTapsWhileRevealing();
    const Vec2 outside{4, 4};
    // As they pop in, and a third of a second after they have.
    for (const double wait : {0.1, 0.8}) {
        app.wait(wait);
        app.tap(outside);
        app.wait(0.1);
        EXPECT_EQ(shownRewardNames(), (std::vector<std::string>{"甲", "乙"}));
    }
    app.wait(1.5);
    app.tap(outside);
    app.wait(0.5);
    EXPECT_FALSE(shown("rewards_name"));
}

// A dialog that popped in its panel shrinks that panel about the screen's middle as it closes, at every shape.
TEST_F(LobbyKitTest, aClosingDialogShrinksAboutTheMiddleOfTheScreen) {
    for (const int width : {1024, 1820}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nback\nuntil CloseLayer/cancel_btn 5\nwait 1\ntap cancel_btn\nwait 0.12\n", width));
        const Node* panel = Driver::find("CloseLayer/bg_img");
        ASSERT_NE(panel, nullptr);
        const Rect box = panel->worldBox();
        EXPECT_LT(box.width, panel->contentSize().width) << "not shrinking yet";
        EXPECT_NEAR(box.center().x, theDirector->center().x, 1);
        EXPECT_NEAR(box.center().y, theDirector->center().y, 1);
        app.run("gone CloseLayer 2\n");
    }
}

// In the order they are drawn.
std::vector<ToastLayer*> shownToasts() {
    std::vector<ToastLayer*> toasts;
    for (Node* node : Driver::findAll("ToastLayer")) toasts.insert(toasts.begin(), static_cast<ToastLayer*>(node));
    return toasts;
}

void expectAt(const Node* node, Vec2 point) {
    EXPECT_NEAR(node->position().x, point.x, 0.01);
    EXPECT_NEAR(node->position().y, point.y, 0.01);
}

// A text is not shown again while it is the last one started; a different one is, at once. The end of any toast lets
// every text be shown again, and so does a toast that went with its scene.
TEST_F(LobbyKitTest, aToastIsNotRepeatedUntilAToastEnds) {
    ToastLayer::show("已领取");
    ToastLayer::show("已领取");
    EXPECT_EQ(shownToasts().size(), 1u);
    app.wait(1);
    ToastLayer::show("金蛋不足");
    ToastLayer::show("已领取");
    EXPECT_EQ(shownToasts().size(), 3u);
    // The first ends 4.1 s after it started; the newer ones are still shown.
    app.wait(3.2);
    ASSERT_EQ(shownToasts().size(), 2u);
    ToastLayer::show("已领取");
    EXPECT_EQ(shownToasts().size(), 3u);

    app.wait(5);
    ToastLayer::show("金蛋不足");
    theDirector->replaceScene(create<Scene>());
    app.wait(0.5);
    ToastLayer::show("金蛋不足");
    EXPECT_EQ(shownToasts().size(), 1u);
}

// A toast starts with its middle at the top edge plus its text's height, comes down 1.6 times that height in 0.5 s,
// rests, goes back up in 0.6 s and is removed. Its box is the text and 100 wide, or 60 % of the window where the text
// wraps, at 30 a line; and it is 45 taller than the text, which stands 20 above the box's foot.
TEST_F(LobbyKitTest, aToastHangsFromTheTopEdgeAsLongAsItsTextNeeds) {
    struct Case {
        const char* message;
        int lines;
        bool coded;
    };
    const Case cases[] = {
        {"领取成功", 1, false},
        {"领取成功，奖励已放入背包，请到背包中查看您本次获得的全部奖励和道具", 2, false},
        {"登录失败(80510)，请重试", 1, true},
        {"网络连接失败，请检查您的网络设置后重新尝试登录游戏，或联系客服(80510)", 2, true},
    };
    for (const int width : {1024, 1364}) {
        app.run(format("resize {}\n", width));
        const Size screen = theDirector->visibleSize();
        for (const Case& c : cases) {
            SCOPED_TRACE(format("\"{}\" at {}", c.message, width));
            const Size line = TextBlock(c.message, {.size = 28}).size();
            const float limit = 0.6f * screen.width;
            const int lines = line.width < limit ? 1 : static_cast<int>(std::ceil(line.width / limit));
            ASSERT_EQ(lines, c.lines) << "the case's text is not as long as it says";
            const float height = lines == 1 ? line.height : 30.0f * lines;
            const float boxWidth = lines == 1 ? line.width + 100 : limit;

            ToastLayer::show(c.message, 2);
            const auto toasts = shownToasts();
            ASSERT_EQ(toasts.size(), 1u);
            ToastLayer* toast = toasts.front();
            EXPECT_FLOAT_EQ(toast->textHeight(), height);
            expectAt(toast, {screen.width / 2, screen.height + height});
            const Node* box = Driver::find("ToastLayer/toast_bg");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->contentSize(), Size(boxWidth, height + 45));
            EXPECT_EQ(box->anchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(box->position(), Vec2());
            const Node* text = Driver::find("toast_bg/toast_text");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->position(), Vec2(boxWidth / 2, height / 2 + 20));
            EXPECT_EQ(text->anchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(dynamic_cast<const RichText*>(text) != nullptr, c.coded);
            EXPECT_EQ(text->displayedText(), c.message);
            if (!c.coded) {
                EXPECT_EQ(text->contentSize(), Size(boxWidth, height));
                EXPECT_EQ(text->textLines().size(), static_cast<std::size_t>(lines));
            } else if (lines == 1) {
                EXPECT_EQ(text->contentSize(), Size(line.width + 20, height + 45));
            } else {
                // A coded line wider than the box wraps within it.
                EXPECT_LE(text->contentSize().width, boxWidth);
                EXPECT_FALSE(text->isTextCutOff());
            }

            app.wait(1);
            expectAt(toast, {screen.width / 2, screen.height - 0.6f * height});
            // It hangs from the top edge: the words are whole on the screen, and the box's top edge is above it.
            EXPECT_GT(box->worldBox().top(), screen.height);
            EXPECT_LE(text->worldBox().center().y + height / 2, screen.height);
            app.wait(1.9);
            ASSERT_EQ(shownToasts().size(), 1u);
            EXPECT_GT(toast->position().y, screen.height - 0.6f * height);
            app.wait(0.3);
            EXPECT_TRUE(shownToasts().empty());
        }
    }
}

// A second text does not wait for the first: it starts at once, where the first started, and is drawn over it.
TEST_F(LobbyKitTest, aSecondToastStartsAtOnceOverTheFirst) {
    ToastLayer::show("已领取");
    app.wait(1);
    ToastLayer::show("金蛋不足");
    const auto toasts = shownToasts();
    ASSERT_EQ(toasts.size(), 2u);
    const Size screen = theDirector->visibleSize();
    EXPECT_EQ(toasts[0]->text(), "已领取");
    EXPECT_EQ(toasts[1]->text(), "金蛋不足");
    expectAt(toasts[1], {screen.width / 2, screen.height + toasts[1]->textHeight()});
    app.wait(1);
    expectAt(toasts[0], toasts[1]->position());
    EXPECT_EQ(Driver::find("ToastLayer"), toasts[1]) << "the newer toast is not on top";
}

// Only a code of four digits or more is a code, written in grey with the brackets that the message gives it.
TEST_F(LobbyKitTest, aToastWritesTheServersErrorCodeAsTheMessageHasIt) {
    struct Case {
        const char* message;
        bool coded;
    };
    const Case cases[] = {
        {"登录失败(80510)，请重试", true},
        {"失败(1234)或(5678)", true},
        {"失败(123)", false},
        {"失败（80510）", false},
    };
    for (const Case& c : cases) {
        ToastLayer::show(c.message);
        app.frame();
        const Node* text = Driver::find("toast_text");
        EXPECT_EQ(dynamic_cast<const RichText*>(text) != nullptr, c.coded) << c.message;
        EXPECT_EQ(text->displayedText(), c.message);
        app.run("gone ToastLayer 5\n");
    }
}

TEST(MailRewards, itemsAndPrizesMergeByTypeAndIdAndCurrenciesByTypeAlone) {
    RewardList list;
    const auto add = [&](int type, int id, std::int64_t count) {
        GameClientLibUtil::mailRewardConfig(list, count, "", std::to_string(type) + ":" + std::to_string(id), false,
                                            type, id);
    };
    add(GIVE_ITEM_TYPE_ITEM, 7, 1);
    add(GIVE_ITEM_TYPE_ITEM, 8, 1);
    add(GIVE_ITEM_TYPE_ITEM, 8, 2);
    add(GIVE_ITEM_TYPE_PRIZE, 7, 1);
    add(GIVE_ITEM_TYPE_PRIZE, 9, 4);
    add(GIVE_ITEM_TYPE_WEALTH, 0, 100);
    add(GIVE_ITEM_TYPE_WEALTH, 3, 50);
    std::vector<std::pair<std::string, std::int64_t>> merged;
    for (const auto& entry : list) merged.emplace_back(entry.name, entry.wealth);
    EXPECT_EQ(merged, (std::vector<std::pair<std::string, std::int64_t>>{
                          {"2:7", 1}, {"2:8", 3}, {"12:7", 1}, {"12:9", 4}, {"0:0", 150}}));
}

TEST_F(LobbyKitTest, aPackageEntryCountsItsSecondParameterWhenItNamesAnIdAndADiamondAlwaysItsFirst) {
    struct Case {
        const char* record;
        std::int64_t count;
        const char* icon;  // null: not looked at
        const char* name;
    };
    const Case cases[] = {
        {R"({"givepkg_item_id": 1, "give_item_type": 0, "give_item_param1": 500})", 500, "images/Task3/wealth.png",
         "金蛋"},
        {R"({"givepkg_item_id": 2, "give_item_type": 2, "give_item_param1": 1012, "give_item_param2": 3})", 3, nullptr,
         "鸡蛋"},
        {R"({"givepkg_item_id": 3, "give_item_type": 11, "give_item_param1": 20, "give_item_param2": 5})", 20,
         "images/Task3/diamond.png", nullptr},
        {R"({"givepkg_item_id": 4, "give_item_type": 3, "give_item_param1": 9})", 9, "images/Package3/default.png",
         "奖励"},
        {R"({"PackageType": 4, "Param1": 3})", 3, "images/Task3/ticket.png", nullptr},
    };
    for (const Case& c : cases) {
        const RewardList list =
            GameClientLibUtil::parsePackageItems({GivePkgItem::fromJson(Json::parse(c.record).value())});
        ASSERT_EQ(list.size(), 1u) << c.record;
        EXPECT_EQ(list[0].wealth, c.count) << c.record;
        if (c.icon) {
            EXPECT_EQ(list[0].img, c.icon) << c.record;
        }
        if (c.name) {
            EXPECT_EQ(list[0].name, c.name) << c.record;
        }
    }
    EXPECT_TRUE(GameClientLibUtil::parsePackageItems({}).empty());
}

TEST(CompareVersion, comparesPartByPartAsNumbersAndGoesOnWhileTheyAreEqual) {
    struct Case {
        const char* a;
        const char* b;
        bool notLater;
    };
    const Case cases[] = {{"1.2.36", "1.2.36", true},      {"1.2.36", "1.2.4", false},
                          {"1.2.4", "1.2.36", true},       {"1.2", "1.2.0", true},
                          {"1.2.1", "1.2", false},         {"3.6.0", "3.10.0", true},
                          {"2.0", "1.9.9", false},         {"", "0", true},
                          {"1.x.3", "1.0.2", false},       {"1.01.9", "1.1.0", false},
                          {"1.1.0", "1.01.9", true},       {"1.73.030405", "1.73.30405", true},
                          {"1.073.0", "1.73.030405", true}};
    for (const Case& c : cases) EXPECT_EQ(compareVersion(c.a, c.b), c.notLater) << c.a << " against " << c.b;
}

TEST_F(LobbyKitTest, theLobbyAndTheCardGameKeepEachOthersKeysInTheUsersConfigIni) {
    game::GameConfigMgr game;
    game.loadUserConfig();
    theConfigMgr->getUserCfg().SetString("Hall.Kept", "lobby");
    game.setUserCfg("SortType", 3);
    game.saveUserConfig();
    theConfigMgr->getUserCfg().SetString("Hall.Later", "lobby");
    theConfigMgr->getUserCfg().Save();

    const Config file(theConfigStore->GetCurrentUserDir() + "config.ini");
    EXPECT_EQ(file.GetStringDefault("Hall.Kept"), "lobby");
    EXPECT_EQ(file.GetStringDefault("Hall.Later"), "lobby");
    EXPECT_EQ(file.GetIntDefault("dravelune.SortType"), 3);
}

TEST(QuestIndex, aQuestFiledTwiceIsListedOnce) {
    PlazaQuest quest;
    quest.id = 41;
    quest.categoryId = 5;
    QuestIndex index;
    index.add(quest);
    index.add(quest);
    EXPECT_EQ(index.ofCategories({5}).size(), 1u);
    EXPECT_EQ(index.ofTypes({quest.type}).size(), 1u);
    EXPECT_EQ(index.find(41), &quest);
}

TEST_F(LobbyKitTest, aPushPlanIsStoredOnlyWhenTheServerTookIt) {
    constexpr int PLAN = 3;
    MApiOutput refused;
    refused.code = 80600;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PUSH_TIMMING_PLAN, true, refused, PLAN, true);
    EXPECT_FALSE(theAppPushHelper->isPushSubscribed(PLAN));
    MApiOutput taken;
    taken.code = MApiOutput::CODE_OK;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PUSH_TIMMING_PLAN, true, taken, PLAN, true);
    EXPECT_TRUE(theAppPushHelper->isPushSubscribed(PLAN));
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PUSH_TIMMING_PLAN, false, refused, PLAN, false);
    EXPECT_TRUE(theAppPushHelper->isPushSubscribed(PLAN));
}

TEST_F(LobbyKitTest, beansThatNeverArriveEndTheWaitOnceWithAFailure) {
    constexpr int BEAN_ROOM = 1102;  // happy beans from 5000
    app.server("beans 1000");
    app.server("wealth 100000");
    app.wait(0.5);
    // The mall says yes, and the lobby server never pushes the beans.
    theHttpClient->setTransport([](const HttpRequest&) {
        return std::optional(HttpResponse{200, R"({"code": 200, "msg": "success", "data": {}})", "application/json"});
    });
    std::vector<bool> answers;
    thePUtil->autoWealthToHpbeanInGame({this, [&](bool arrived) { answers.push_back(arrived); }}, BEAN_ROOM);
    app.wait(0.5);
    theHttpClient->setTransport({});
    EXPECT_TRUE(WaitingLayer::isShowing());
    app.wait(5);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(WaitingLayer::isShowing());
    EXPECT_EQ(theMyself->GetHpBeen(), 1000);
}

// On a channel that offers push, the first login of the run registers the device, and a plan is kept once the push
// service has taken it.
TEST(PushPlans, areRegisteredAndSubscribedWithThePushService) {
    Driver app;
    app.set("app.channel", "HuaWei");
    app.login();
    constexpr int PLAN = 1001;
    app.until([] { return theAppPushHelper->hasRequestPower(theMyself->GetId()); }, "the device's registration");
    theMicroServiceApi->requestGetPush(true, PLAN);
    app.until([] { return theAppPushHelper->isPushSubscribed(PLAN); }, "the subscription");
    theMicroServiceApi->requestGetPush(false, PLAN);
    app.until([] { return !theAppPushHelper->isPushSubscribed(PLAN); }, "the end of the subscription");
    EXPECT_TRUE(app.takeErrors().empty());
}

TEST_F(LobbyKitTest, aRefusedAcceptanceOfATeamInvitationIsForgotten) {
    PlazaTeamHelper::lasting().plazaTeamInviteAnswerTeamId = "team-9";
    thePlazaSession->raise(PlazaSession::EventType::EVENT_USER_PLAZA_TEAM_INVITE_ANSWER, PLAZA_TEAM_OPE_RES_FULL);
    EXPECT_EQ(PlazaTeamHelper::lasting().plazaTeamInviteAnswerTeamId, std::nullopt);
    EXPECT_FALSE(PlazaTeamHelper::lasting().plazaTeamInviteAnswered);
}

TEST_F(LobbyKitTest, teamInvitationsKeepOneEntryATeamAndOfferOnlyThoseWithTimeToLive) {
    const UnixTime now = theClock->now();
    PlazaTeamHelper::updatePlazaTeamInvites({{"A", now + 30}, {"B", now + 90, 1}, {"C", now + 200}});
    PlazaTeamHelper::updatePlazaTeamInvites({{"B", now + 300, 2}});
    ASSERT_EQ(PlazaTeamHelper::team().plazaTeamInvites.size(), 3u);
    EXPECT_EQ(PlazaTeamHelper::team().plazaTeamInvites[1].inviterId, 2);

    const auto first = PlazaTeamHelper::popInvitation();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->teamId, "B");
    ASSERT_EQ(PlazaTeamHelper::team().plazaTeamInvites.size(), 1u);
    EXPECT_EQ(PlazaTeamHelper::team().plazaTeamInvites[0].teamId, "C");

    // Exactly the margin is too little.
    PlazaTeamHelper::updatePlazaTeamInvites({{"C", theClock->now() + PlazaTeamHelper::FIX_TIME}});
    EXPECT_FALSE(PlazaTeamHelper::hasInvitaion());
    PlazaTeamHelper::updatePlazaTeamInvites({{"C", theClock->now() + PlazaTeamHelper::FIX_TIME + 1}});
    EXPECT_TRUE(PlazaTeamHelper::hasInvitaion());
}

TEST_F(LobbyKitTest, twoEventsOfOneNumberReachOnlyTheirOwnHandlers) {
    int tasks = 0, validations = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_SINGLE_TASK, this,
                                       [&](bool, const QxApiResult&) { ++tasks; });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_USER_ACCOUNT_VALIDATE, this,
                                       [&](ValidateReason, ValidateMethod) { ++validations; });
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_SINGLE_TASK, true, QxApiResult{});
    EXPECT_EQ(std::pair(tasks, validations), std::pair(1, 0));
}

}  // namespace qx
