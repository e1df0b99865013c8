// The records of finished private rooms against the local services: paging, the order of answers, a room's rounds,
// and the answers that the dialog must not trust.
#include "hall/ui/gamebox/GameBoxRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "hall/mgrs/HallEvent.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "local/rooms/GameBoxes.h"
#include "support/AppTest.h"

namespace qx {
namespace {

class GameBoxRecordTest : public LoggedInTest {
protected:
    GameBoxRecord* open() {
        auto* dialog = theDirector->runningScene()->add<GameBoxRecord>(1);
        app.wait(1);
        return dialog;
    }
    void close() {
        theDirector->runningScene()->removeAllChildren();
        app.wait(0.5);
    }
    void scrollToEnd() { app.run("wheel record_list -40\nwait 1\n"); }
    // The codes of the user's finished rooms, as the service lists them, the latest first.
    static std::vector<int> served() {
        std::vector<int> codes;
        for (const auto& box : local::theGameBoxes->finishedOf(theMyself->GetId(), {202, 225}, 0))
            codes.push_back(box.code);
        return codes;
    }
    static std::vector<Button*> replayButtons() {
        std::vector<Button*> buttons;
        for (Node* row : dynamic_cast<ListView*>(Driver::find("detail_list"))->items())
            buttons.push_back(seek<Button>(row, "replay_btn"));
        return buttons;
    }
};

TEST_F(GameBoxRecordTest, TwelveRoomsComeFiveAtATimeAsTheListIsScrolledToItsEnd) {
    app.server("box history 12 225 1");
    GameBoxRecord* dialog = open();
    const std::vector<int> all = served();
    ASSERT_EQ(all.size(), 12U);
    EXPECT_EQ(dialog->shownCodes(), std::vector(all.begin(), all.begin() + 5));
    scrollToEnd();
    EXPECT_EQ(dialog->shownCodes().size(), 10U);
    scrollToEnd();
    EXPECT_EQ(dialog->shownCodes(), all);
    scrollToEnd();
    EXPECT_EQ(dialog->shownCodes().size(), 12U);
}

TEST_F(GameBoxRecordTest, ALaterOpeningShowsTheNewerRoomsFirstAndAsksOnlyForThem) {
    app.server("box history 3 225 1");
    const std::vector<int> first = open()->shownCodes();
    EXPECT_EQ(first, served());
    close();
    app.wait(2);
    app.server("box history 2 225 1");
    const std::vector<int> then = open()->shownCodes();
    ASSERT_EQ(then.size(), 5U);
    EXPECT_EQ(std::vector(then.begin() + 2, then.end()), first);
    EXPECT_EQ(then, served());
}

TEST_F(GameBoxRecordTest, ARoomsRoundsAreBuiltOnceAndBackReturnsToTheOverview) {
    app.server("box history 2 225 1");
    GameBoxRecord* dialog = open();
    app.tap("record_list/record_item#1");
    ASSERT_TRUE(dialog->detailsShown());
    const int code = dialog->shownCodes()[0];
    EXPECT_EQ(dialog->detailsCode(), code);
    Node* round = dynamic_cast<ListView*>(Driver::find("detail_list"))->item(0);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(seek<Text>(round, "round_text")->text(), "第1局");
    // Four players, four columns, in the order of the room's players.
    EXPECT_EQ(seek<Node>(round, "players_node")->children().size(), 4U);
    // No hand of these rooms was recorded, so none can be replayed.
    for (Button* replay : replayButtons()) EXPECT_FALSE(replay->isEnabled());

    app.back();
    EXPECT_FALSE(dialog->detailsShown());
    app.tap("record_list/record_item#1");
    EXPECT_EQ(dynamic_cast<ListView*>(Driver::find("detail_list"))->item(0), round) << "the same room is not rebuilt";
    app.back();
    app.back();
    app.wait(1);
    EXPECT_EQ(Driver::find("GameBoxRecord"), nullptr);
}

// More scores in a round than the room has players: only the players' columns are shown.
TEST_F(GameBoxRecordTest, ARoundWithMoreEntriesThanPlayersShowsThePlayersOnly) {
    const std::string answer = R"({"IsSuccess": true, "TimeStamp": 5, "Data": [{"BoxCode": 123456,
        "BeginTime": 1700000000, "GameId": 225, "Players": [{"Nickname": "甲", "ScoreDiff": 3},
        {"Nickname": "乙", "ScoreDiff": -3}], "GameRounds": [{"CurrentRound": 1, "BeginTime": 1700000000,
        "GameSaveId": "", "GameRoundsPlayers": [{"ScoreDiff": 3}, {"ScoreDiff": -1}, {"ScoreDiff": -2}]}]}]})";
    theHttpClient->setTransport([&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("RoundLogs") == std::string::npos) return std::nullopt;
        return HttpResponse{200, answer, "application/json"};
    });
    GameBoxRecord* dialog = open();
    theHttpClient->setTransport({});
    EXPECT_EQ(dialog->shownCodes(), std::vector{123456});
    app.tap("record_list/record_item");
    Node* round = dynamic_cast<ListView*>(Driver::find("detail_list"))->item(0);
    ASSERT_NE(round, nullptr);
    const auto& columns = seek<Node>(round, "players_node")->children();
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_FALSE(replayButtons()[0]->isEnabled());
    // The gain and the loss are told apart by their colour.
    const Color gain = seek<Text>(columns[0], "score_text")->style().color;
    const Color loss = seek<Text>(columns[1], "score_text")->style().color;
    EXPECT_GT(gain.g, gain.r);
    EXPECT_GT(loss.r, loss.g);
}

std::string messageShown() {
    auto* box = dynamic_cast<MessageBoxLayer*>(Driver::find("MessageBoxLayer"));
    return box ? box->text() : std::string();
}

// Only the replay asked for starts: a file whose name holds that key as a part of its own does not.
TEST_F(GameBoxRecordTest, OnlyTheDownloadOfTheReplayAskedForStartsIt) {
    GameBoxRecord* dialog = open();
    theHttpClient->setTransport([](const HttpRequest&) { return std::optional<HttpResponse>(); });
    dialog->onGameReplayBtnClick(225, "r1");
    hallEventBus().send(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, AppDelegateBase::replayFile(225, "r10"));
    app.wait(0.5);
    EXPECT_EQ(Driver::find("MessageBoxLayer"), nullptr);
    // A file that is no replay is refused by the table once started.
    hallEventBus().send(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, AppDelegateBase::replayFile(225, "r1"));
    app.wait(0.5);
    theHttpClient->setTransport({});
    EXPECT_EQ(messageShown(), "录像文件已损坏或不是本游戏的录像，无法播放");
}

TEST_F(GameBoxRecordTest, AKeyThatLeadsOutOfTheReplaysIsRefusedAndAMissingOneFailsToDownload) {
    GameBoxRecord* dialog = open();
    for (const char* key : {"../ledger", "a/b", ".."}) {
        dialog->onGameReplayBtnClick(225, key);
        app.wait(0.5);
        EXPECT_EQ(messageShown(), "录像下载失败，请稍后再试！") << key;
        app.tap("msgbox_ok_btn");
        app.wait(0.5);
    }
    // The service keeps no replay under this key.
    dialog->onGameReplayBtnClick(225, "555555_1_1");
    app.until([] { return !messageShown().empty(); }, "the failed download");
    EXPECT_EQ(messageShown(), "录像下载失败，请稍后再试！");
    std::error_code failed;
    EXPECT_FALSE(std::filesystem::exists(AppDelegateBase::replayFile(225, "555555_1_1"), failed));
}

}  // namespace
}  // namespace qx
