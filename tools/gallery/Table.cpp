// The table: a hand in play in each mode, the deal of the wild rank, the end of a hand, and the table's dialogs.
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/TableRoutes.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

using namespace game;

// Sits a new guest at a table of the room and lets the hand run for that long.
std::string atTable(int roomId, double seconds) {
    return format("login\nserver wealth 20000\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\n"
                  "server table ready\nuntil sort_btn 30\nwait {}\n",
                  roomId, seconds);
}

void closeAdvertLadder(Driver& driver) {
    postEvent(GameEvents::EVENT_SHOW_ADVERTISING);
    driver.tap("AdvertisingLayer/close_btn");
}

}  // namespace

const Entries TABLE{
    {"GameScene", atTable(1011, 1)},
    {"GameScene.MyTurn", atTable(1021, 0) + "until out_btn 60\ntap tip_btn\n"},
    {"GameScene.WildRank", atTable(1041, 0)},
    {"GameScene.HandOver", atTable(1011, 0) + "gone sort_btn 600\n"},
    {"GameScene.Stacked", atTable(1031, 0) + "tap sort_btn\nwait 1\n"},
    {"GameScene.Menu", atTable(1011, 0) + "tap menu_btn\n"},
    // The advert button back over the table once an advert ladder opened there was closed, in both sorts of hand.
    {"GameScene.AdsButton", atTable(1011, 1), closeAdvertLadder},
    {"GameScene.AdsButtonStacked", atTable(1031, 0) + "tap sort_btn\nwait 1\n", closeAdvertLadder},
    {"SettingLayer.AtTable", atTable(1011, 0), [](Driver&) { ROUTE_TABLE_SETTING_LAYER.open(); }},
    {"GameRuleLayer", atTable(1011, 0), [](Driver&) { ROUTE_GAME_RULE_LAYER.open(); }},
    // The longest of the rules' pages.
    {"GameRuleLayer.resultRule", atTable(1011, 0),
     [](Driver& driver) {
         ROUTE_GAME_RULE_LAYER.open();
         driver.tap("Img_normal_resultRule");
     }},
    // Alone: the news of the bright card's holders at the deal's end has gone.
    {"TipNode", atTable(1011, 0) + "gone tip_bg_img 10\n",
     [](Driver&) { postEvent(GameEvents::EVENT_SHOW_TIP, std::string("购买道具失败，请稍后再试")); }},
};

}  // namespace qx::gallery
