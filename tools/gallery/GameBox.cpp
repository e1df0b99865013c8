// The private rooms: the sub-lobby's entry page, a game's small menu, the create dialog with each game's rule page,
// the keypad of codes, the list of the user's rooms, a friend's invitation, and at the table the friend room's ready
// panel, record panel and dismiss vote.
#include "base/Text.h"
#include "gallery/Gallery.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "local/rooms/GameBoxes.h"

#include <filesystem>

namespace qx::gallery {

namespace {

// A bot's room, joined through its app link, whose rules greet the player at his first table.
std::string entered(int gameId, int rounds, int base) {
    return format("login\nserver wealth 20000\nserver box create 3 {} {} {} 555555\n"
                  "url rodive://entergamebox?boxid=555555\nuntil FriendReadyLayer 20\nuntil FriendAchLayer 5\n",
                  gameId, rounds, base);
}
// The rules closed, while the friends come, and once they all have.
const std::string WAITING = entered(230, 4, 200) + "tap FriendAchLayer/btn_close\ngone FriendAchLayer 2\n";
const std::string AT_TABLE = WAITING + "gone btn_invite 20\n";
// After a first round, between hands.
const std::string ROUND_PLAYED = AT_TABLE + "tap FriendReadyLayer/btn_ready\nuntil sort_btn 30\ngone sort_btn 900\n"
                                            "tap result_layer/btn_ready\nuntil FriendReadyLayer/btn_ready 20\n";
// A room of one round played to its end: the record panel opens on the ranking.
const std::string LAST_ROUND = entered(225, 1, 1) +
                               "tap FriendAchLayer/btn_close\ngone btn_invite 20\ntap FriendReadyLayer/btn_ready\n"
                               "until sort_btn 30\ngone sort_btn 900\ntap result_layer/btn_ready\n"
                               "until FriendAchLayer 10\n";

// The last room's round, played back on the table after the room has ended.
void replayLastRound(Driver& app, std::string_view then) {
    const auto rooms = local::theGameBoxes->finishedOf(theMyself->GetId(), {225}, 0);
    const std::string saveId = rooms.empty() || rooms[0].rounds.empty() ? "" : rooms[0].rounds[0].saveId;
    theAppDelegateBase->loadGameReplay(225, saveId);
    const std::string path = AppDelegateBase::replayFile(225, saveId);
    app.until([&] { return std::filesystem::exists(path); }, "the replay's download");
    theGameAppRuntime->StartReplay(thePlazaController->getGameAppInfo(225), path);
    app.run(format("until ReplayBar 20\nuntil clock_img 30\n{}", then));
}

void openMenu(Driver&) { ROUTE_GAME_BOX_MINI_HALL.open(230); }
void openPage(Driver&) { theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_OPEN_BOX, nullptr); }
// The records dialog over the entry page, once its answer has come.
void openRecords(Driver& app) {
    openPage(app);
    app.run("until HallGameBoxLayer/record_btn\ntap HallGameBoxLayer/record_btn\nuntil GameBoxRecord\nwait 1\n");
}

}  // namespace

const Entries ENTRIES{
    {"HallGameBoxLayer", "login", openPage, 1.5},
    {"GameBoxMiniHallLayer", "login", openMenu},
    {"GameBoxLayer", "login",
     [](Driver& app) {
         openMenu(app);
         app.run(
             "until GameBoxMiniHallLayer/create_btn\ntap GameBoxMiniHallLayer/create_btn\nuntil GameBoxRuleLayer230\n");
     }},
    {"GameBoxLayer.Chosen", "login",
     [](Driver& app) {
         openMenu(app);
         app.run("until GameBoxMiniHallLayer/create_btn\ntap GameBoxMiniHallLayer/create_btn\n"
                 "until GameBoxRuleLayer230\ntap round_checkBox_2\ntap score_checkBox_2\ntap play_checkBox\n");
     }},
    {"GameBoxLayer.Game225", "login",
     [](Driver& app) {
         openPage(app);
         app.run("until HallGameBoxLayer/create_btn\ntap HallGameBoxLayer/create_btn\nuntil GameBoxRuleLayer225\n");
     }},
    {"GameBoxListLayer",
     "login\nserver wealth 20000\nserver box mine 230 8 800 246810 mainCardMode=1\n"
     "server box join 1 246810\n",
     [](Driver& app) {
         openPage(app);
         app.run("until HallGameBoxLayer/list_btn\ntap HallGameBoxLayer/list_btn\nuntil box_list/box_item 5\n");
     }},
    {"GameBoxListLayer.Empty", "login",
     [](Driver& app) {
         openPage(app);
         app.run("until HallGameBoxLayer/list_btn\ntap HallGameBoxLayer/list_btn\nuntil empty_img\n");
     }},
    {"ContactInviteLayer", "login\nserver friend 3\nserver box create 3 225 1 1 424242\nserver box invite 3 424242\n"
                           "until ContactInviteLayer 10\n"},
    {"FriendReadyLayer", AT_TABLE},
    {"FriendReadyLayer.Waiting", WAITING},
    // A round's result at a friend room's table: no change of table, the ready button beside where it would stand.
    {"ResultNewLayer.FriendRoom", AT_TABLE + "tap FriendReadyLayer/btn_ready\nuntil sort_btn 30\ngone sort_btn 900\n"
                                             "until result_layer/btn_ready 10\n"},
    // The player's own room: his seat wears the owner's ribbon, on the corner of his face at the window's edge.
    {"FriendReadyLayer.Owner", "login\nserver wealth 20000\nserver box mine 230 4 200 555555\n"
                               "url rodive://entergamebox?boxid=555555\nuntil FriendReadyLayer 20\nuntil FriendAchLayer 5\n"
                               "tap FriendAchLayer/btn_close\ngone FriendAchLayer 2\n"},
    {"InviteFriendLayer",
     "login\nserver friend 1\nserver presence 1 online\nserver friend 2\nserver presence 2 online\n" +
         WAITING.substr(6) + "tap btn_invite\nuntil InviteFriendLayer 5\n"},
    {"InviteFriendLayer.Nobody", WAITING + "tap btn_invite\nuntil InviteFriendLayer 5\n"},
    {"FriendAchLayer", entered(230, 8, 800)},
    {"FriendAchLayer.Ranking", LAST_ROUND, {}, 1},
    {"FriendAchLayer.Rounds", LAST_ROUND + "tap btn_ach\n"},
    {"FriendDismissLayer", ROUND_PLAYED + "server box dismiss 1\nuntil FriendDismissLayer 5\n"},
    {"FriendDismissLayer.Applied", ROUND_PLAYED +
                                       "server box vote refuse\ntap menu_btn\ntap btn_diss\ntap msgbox_ok_btn\n"
                                       "until FriendDismissLayer 5\n"},
    {"GameBoxRecord", "login\nserver box history 12 225 1\n", openRecords},
    {"GameBoxRecord.Empty", "login", openRecords},
    {"GameBoxRecord.Rounds", "login\nserver box history 2 225 1\n",
     [](Driver& app) {
         openRecords(app);
         app.run("tap record_list/record_item\nuntil detail_list/round_item\n");
     }},
    // A room of four rounds, more than the list shows at once: its scroll bar beside the replay buttons.
    {"GameBoxRecord.FourRounds", "login\nserver box history 1 230 4\n",
     [](Driver& app) {
         openMenu(app);
         app.run("until GameBoxMiniHallLayer/record_btn\ntap GameBoxMiniHallLayer/record_btn\nuntil GameBoxRecord\nwait 1\n"
                 "tap record_list/record_item\nuntil detail_list/round_item\n");
     }},
    // A room really played: its round has a replay, whose button answers in colour.
    {"GameBoxRecord.Replayable",
     LAST_ROUND + "tap btn_again\ngone GameScene 20\nuntil AccountBindTipLayer 5\ntap AccountBindTipLayer/back_btn\n"
                  "gone AccountBindTipLayer\n",
     [](Driver& app) {
         openMenu(app);
         app.run("until GameBoxMiniHallLayer/record_btn\ntap GameBoxMiniHallLayer/record_btn\nuntil GameBoxRecord\n"
                 "wait 1\ntap record_list/record_item\nuntil detail_list/round_item\n");
     }},
    {"ReplayBar", LAST_ROUND + "tap btn_again\ngone GameScene 20\n",
     [](Driver& app) { replayLastRound(app, "tap speed_btn\nwait 6\n"); }},
    {"ReplayBar.Paused", LAST_ROUND + "tap btn_again\ngone GameScene 20\n",
     [](Driver& app) { replayLastRound(app, "wait 4\ntap pause_btn\n"); }},
    {"ReplayBar.Finished", LAST_ROUND + "tap btn_again\ngone GameScene 20\n",
     [](Driver& app) { replayLastRound(app, "tap speed_btn\nuntil \"回放结束\" 600\nwait 4\n"); }},
    {"GameBoxLayerJoin", "login",
     [](Driver& app) {
         openPage(app);
         app.run("until HallGameBoxLayer/join_btn\ntap HallGameBoxLayer/join_btn\nuntil GameBoxLayerJoin\n"
                 "tap num_3_btn\ntap num_1_btn\ntap num_4_btn\n");
     }},
};

}  // namespace qx::gallery
