// The friends page in each of its tabs and states, and the dialogs that it opens.
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "gallery/Gallery.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx::gallery {

namespace {

// Friends online, in a game and away for minutes, hours, days and a month; one board text waits.
constexpr const char* FRIENDS = "login\nserver friend 0\nserver friend 1\nserver friend 2\nserver friend 4\n"
                                "server friend 5\nserver friend 7\nserver board 1 你好呀，明天一起打牌\nwait 1";
// The lobby's night sky, wide enough for the widest window.
constexpr const char* SKY = "theme/bg_night.png";
constexpr const char* APPLICANTS = "\nserver push application 3 一起打牌吧\nserver push application 6 hello world\n"
                                   "server push application 9 周末组队\nwait 1";

// The page as its button opens it, past the first opening's greeting, and then the taps of the state shown.
std::function<void(Driver&)> opened(std::string then = {}) {
    return [then = std::move(then)](Driver& app) {
        ROUTE_CONTACT.open({});
        app.run("wait 2\ntap layerFirstRecommend/btn_close\nwait 1" + then);
    };
}

}  // namespace

const Entries CONTACT_ENTRIES{
    {"layerContact", FRIENDS, opened()},
    {"layerContact.sort", FRIENDS, opened("\ntap btn_selectWay")},
    {"layerContact.noFriends", "login", opened("\ntap btn_myFriends\nwait 1")},
    {"layerContact.find", "login", opened()},
    {"layerContact.found", FRIENDS,
     opened("\ntap btn_findFriends\nwait 1\ntap textField_findName\ntype \"500008\"\ntap btn_findName\nwait 1")},
    {"layerContact.notFound", "login", opened("\ntap textField_findName\ntype \"123\"\ntap btn_findName\nwait 1")},
    {"layerContact.applications", std::string(FRIENDS) + APPLICANTS, opened("\ntap btn_applyFriends\nwait 1")},
    {"layerContact.noApplications", FRIENDS, opened("\ntap btn_applyFriends\nwait 1")},
    {"layerContact.noble",
     std::string("set contact.noble_system true\nset contact.friend_quests true\n") + FRIENDS +
         "\nserver vip 3\ninclude common/vip_rise.drive",
     opened()},
    // Four friends made: the first quest of the friends chain waits to be claimed, the board's under way.
    {"layerContactQuest", std::string("set contact.friend_quests true\n") + FRIENDS,
     opened("\ntap btn_friendReward\nwait 1")},
    {"layerFirstRecommend", "login", [](Driver&) { ROUTE_CONTACT.open({}); }, 2},
    {"layerClearFriends", FRIENDS, opened("\ntap layerContact/btn_1\nwait 1")},
    {"layerUserInfo", FRIENDS, opened("\ntap btn_personInfo\nwait 1")},
    {"layerUserInfo.friend", FRIENDS, opened("\ntap example_myFriend#1/img_head\nwait 1")},
    {"layerUserInfo.stranger", "login", opened("\ntap example_bg#1/img_head\nwait 1")},
    {"layerMsgBoard", FRIENDS, opened("\ntap btn_playerMessage\nwait 2")},
    // The older friends button, alone on the lobby's sky, since the plug-in lists of this build do not place it: its
    // dot lit by an application.
    {"ContactBtnLayer", std::string("login") + APPLICANTS,
     [](Driver&) {
         Node* button = createPluginButton("Contact");
         button->setPosition(theDirector->visibleSize().center());
         auto* stage = create<Scene>();
         auto* sky = stage->add<ImageView>(SKY);
         sky->setPosition(theDirector->visibleSize().center());
         stage->addChild(button);
         theDirector->replaceScene(stage);
     }},
    {"DailyShareLayer", "login", [](Driver&) { ROUTE_DAILY_SHARE.open(); }},
    {"InviteCodeLayer", "login", [](Driver&) { ROUTE_INVITE_CODE.open(); }},
    // A friend's board, from the 留言 button of his row.
    {"layerMsgBoard.friend", FRIENDS, opened("\ntap example_myFriend#1/btn_editMsg\nwait 2")},
};

}  // namespace qx::gallery
