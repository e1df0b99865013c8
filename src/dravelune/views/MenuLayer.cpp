/*
 * Runs the table's drop-down menu and the chat, sort, arrange and recover buttons, and takes the
 * player out of the room. onLinkBtnCallBack ties buttons to actions and registEvent lets table
 * events change which of them show; both work on nodes found in onMemberAsigned. Opening and
 * closing the panel also swaps the menu button, the touch layer and the chat button. Leaving and
 * dismissing ask first and are answered later, so those callbacks fetch the game data again.
 */
#include "dravelune/views/MenuLayer.h"

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/TableServices.h"
#include "dravelune/views/TableTexts.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/models/GameCache.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "host/MessageBoxLayer.h"
#include "host/room/RoomSession.h"

namespace qx::game {

namespace {

constexpr const char* REMINDER_NAME = "ReminderLayer";
constexpr float PANEL_TOP_MARGIN = 64;
constexpr float PANEL_BOTTOM_MARGIN = 24;

// Null when there is no game data. Callbacks ask for it again instead of keeping the pointer, as a
// message box may be answered after the data is gone.
GameData* table() { return theGameData.get(); }

bool meInPlay() {
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    return me && me->InPlay();
}

bool meSeated() {
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    return me && (me->InSit() || me->InReady());
}

}  // namespace

// Types 2 and 3 map to the pictures numbered 2 and 1, and every other value, 1 included, to
// sort3.png.
const char* MenuLayer::sortImage(int sortType) {
    switch (sortType) {
    case 2: return "dravelune/images/menu/sort2.png";
    case 3: return "dravelune/images/menu/sort1.png";
    default: return "dravelune/images/menu/sort3.png";
    }
}

void MenuLayer::onMemberAsigned() {
    _touchLayout = child("touch_layout");
    _menuButton = child("menu_btn");
    _panel = child("menu_bg_img");
    _chat = child<Button>("chat_btn");
    // The layout's own state and height are kept before anything moves the button: placeChat
    // returns it to _chatY, and showChat is later called with _chatWanted.
    _chatWanted = _chat->isVisible();
    _chatY = _chat->position().y;
    _sort = child<Button>("sort_btn");
    _arrange = child<Button>("lipai_btn");
    _recover = child<Button>("recover_btn");
    _touchLayout->setTouchEnabled(false);
    // The drop-down opens in a frame that has no time to decode its pictures: they decode on threads now.
    if (theDirector) theDirector->decodeAhead(*_panel);
    _panel->setVisible(false);
    setShown("btn_record", false);
    setShown("btn_diss", false);
    // The wheel is the lobby's: without it, or while the lobby has it switched off, the menu does not offer it.
    setShown("wheel_btn",
             ROUTE_TABLE_LOTTERY.isFilled() && theConfigMgr && theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOTTERY));
    showSortButtons(false, false, false, false);
}

void MenuLayer::onEnter() {
    // Controls against the right edge move in by the notch.
    const float notch = theQxAppHelper ? theQxAppHelper->getSafeOffset().x : 0;
    if (notch > 0 && _rootNode) {
        const Size size = _rootNode->contentSize();
        _rootNode->setContentSize({size.width - notch, size.height});
    }
}

// The panel closes before the action runs, so whatever the action opens finds the menu already
// gone. For close_btn the action is closePanel itself, and the second run changes nothing.
void MenuLayer::onPanelButton(const char* name, void (MenuLayer::*action)()) {
    child<Widget>(name)->onClick({this, [this, action] {
                                      playGameEffect(GameSoundMgr::Effect::CLICK);
                                      closePanel();
                                      (this->*action)();
                                  }});
}

void MenuLayer::onLinkBtnCallBack() {
    static_cast<Widget*>(_touchLayout)->onClick({this, [this] { closePanel(); }});
    _touchLayout->setTouchEnabled(false);
    child<Widget>("menu_btn")->onClick({this, [this] {
                                            playGameEffect(GameSoundMgr::Effect::CLICK);
                                            openPanel();
                                        }});
    onPanelButton("close_btn", &MenuLayer::closePanel);
    child<Widget>("quit_btn")->onClick({this, [this] {
                                            closePanel();
                                            onQuit();
                                        }});
    onPanelButton("set_btn", &MenuLayer::openSettings);
    onPanelButton("btn_rule", &MenuLayer::openRules);
    onPanelButton("trustee_btn", &MenuLayer::autoPlay);
    onPanelButton("task_btn", &MenuLayer::openTasks);
    onPanelButton("wheel_btn", &MenuLayer::openLottery);
    onPanelButton("btn_record", &MenuLayer::openRecord);
    onPanelButton("btn_diss", &MenuLayer::onDismiss);
    const auto side = [this](Button* button, auto action) {
        button->onClick({this, [action] {
                             playGameEffect(GameSoundMgr::Effect::CLICK);
                             action();
                         }});
    };
    side(_chat, [] { ROUTE_CHAT_LAYER.open(); });
    side(_sort, [this] {
        if (!table()) return;
        // The order changes before the event goes out, because placeChat, which handles that
        // event, reads the stack state from the game data.
        table()->changeSort();
        refreshSortImage();
        postEvent(GameEvents::EVENT_SORT_CHANGE);
    });
    side(_arrange, [] { postEvent(GameEvents::EVENT_CLICK_CLEARUP); });
    side(_recover, [] { postEvent(GameEvents::EVENT_CLICK_RECOVER); });
}

void MenuLayer::registEvent() {
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] {
        refreshSortImage();
        placeChat();
    });
    addEvent(GameEvents::EVENT_SORT_CHANGE, this, [this] { placeChat(true); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onFrameInitComplete(); });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] {
        showDismissButton();
        _chat->setEnabled(true);
        // A dismissal box left open is taken away, since its words and action were fixed before
        // the hand began and may no longer fit.
        if (Node* box = _dismissBox.get()) box->removeFromParent();
    });
    // The arrange button appears along with sort but stays disabled until EVENT_SHOW_CLEARUP
    // enables it.
    addEvent(GameEvents::EVENT_SEND_CARDS_END, this, [this] { showSortButtons(true, true, false, false); });
    addEvent(GameEvents::GAME_EVENT_UPDATE_FRIEND_CARDS, this, [this] { showSortButtons(false, false, false, false); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) {
        showSortButtons(false, false, false, false);
        _chat->setEnabled(true);
        showDismissButton();
    });
    addEvent(GameEvents::EVENT_SHOW_CLEARUP, this,
             [this](bool showArrange, bool enabled) { onShowClearUp(showArrange, enabled); });
    addEvent(GameEvents::EVENT_SHOW_RECOVER, this, [this] { onShowRecover(); });
    addEvent(GameEvents::EVENT_FORBID_TALK, this, [this](ViewSeat, ViewSeat) { enableChat(); });
    addEvent(GameEvents::EVENT_READY_OUTTIME, this, [this] { showChat(false); });
    addEvent(GameEvents::EVENT_CLICK_STARTBTN, this, [this] { showChat(true); });
    addEvent(GameEvents::EVENT_HAND_BACK, this, [] {});
}

// The panel ends below its last shown button, and keeps its top edge.
void MenuLayer::fitPanel() {
    const Node* column = child("menu_column");
    // The top edge is worked out from the old height and kept for the new one. With y 300, height
    // 400 and anchor 0.5 the top is 500; a column 212 high gives 64 + 212 + 24 = 300, and y
    // becomes 500 - 150 = 350.
    const float top = _panel->position().y + _panel->contentSize().height * (1 - _panel->anchorPoint().y);
    const float height = PANEL_TOP_MARGIN + column->contentSize().height + PANEL_BOTTOM_MARGIN;
    _panel->setContentSize({_panel->contentSize().width, height});
    _panel->setPositionY(top - height * (1 - _panel->anchorPoint().y));
}

void MenuLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    after(0, [this] { placeChat(); });  // once the buttons have followed the new shape
}

// The chat button makes room for the right seat where that steps down beside the hand, under its plate.
void MenuLayer::placeChat(bool glide) {
    const bool lowered = zones::rightSeatLowered(table() && table()->isStackType());
    zones::placeForSort(_chat, {_chat->position().x, lowered ? zones::LOWERED_CHAT_Y : _chatY}, glide);
}

// The open menu reaches down to the chat button, which waits under it rather than peek out from below its edge.
void MenuLayer::showChat(bool shown) {
    // The wish is stored apart from the visibility, so a button hidden by the open panel comes
    // back on closing only if it was wanted.
    _chatWanted = shown;
    _chat->setVisible(shown && !_panel->isVisible() && !GameCache::isReplay());
}

void MenuLayer::openPanel() {
    _menuButton->setVisible(false);
    // Fitted on each opening, as the record and dismiss buttons may have been shown or hidden
    // since.
    fitPanel();
    _panel->setVisible(true);
    // Has to follow the panel's setVisible, whose state showChat reads; called earlier, it would
    // leave the button showing under the menu.
    showChat(_chatWanted);
    _touchLayout->setVisible(true);
    // The touch layer takes taps only while the menu is open, when a tap on it closes the panel.
    _touchLayout->setTouchEnabled(true);
}

void MenuLayer::closePanel() {
    _panel->setVisible(false);
    showChat(_chatWanted);
    _touchLayout->setVisible(false);
    _touchLayout->setTouchEnabled(false);
    _menuButton->setVisible(true);
}

void MenuLayer::autoPlay() {
    if (GameClient* client = table() ? table()->getClient() : nullptr) client->SendTuoGuan(true);
}

void MenuLayer::refreshSortImage() {
    if (table()) _sort->setPicture(sortImage(table()->getSortType()));
}

void MenuLayer::showSortButtons(bool sort, bool arrange, bool arrangeEnabled, bool undo) {
    // A replay's hand is not the watcher's to sort.
    if (GameCache::isReplay()) sort = arrange = undo = false;
    _sort->setVisible(sort);
    _sort->setEnabled(sort);
    _arrange->setVisible(arrange);
    _arrange->setEnabled(arrangeEnabled);
    _recover->setVisible(undo);
}

void MenuLayer::onFrameInitComplete() {
    setShown("btn_record", GameCache::isFriendRoom());
    showDismissButton();
    _sort->setVisible(false);
    if (GameCache::isReplay()) _chat->setVisible(false);
    // Someone already in play gets the sort buttons at once instead of waiting for
    // EVENT_SEND_CARDS_END, unless getReplaceFriend holds.
    if (meInPlay() && table() && !table()->getReplaceFriend()) {
        showSortButtons(true, true, false, false);
        enableChat();
    }
}

void MenuLayer::onShowClearUp(bool showArrange, bool arrangeEnabled) {
    if ((table() && table()->getReplaceFriend()) || GameCache::isReplay()) {
        _arrange->setVisible(false);
        _recover->setVisible(false);
        return;
    }
    // Arrange and recover take turns: true shows the first and hides the second, false does the
    // reverse.
    _arrange->setEnabled(arrangeEnabled);
    _recover->setVisible(!showArrange);
    _arrange->setVisible(showArrange);
}

void MenuLayer::onShowRecover() {
    // The same two cases as in onShowClearUp keep recover away; arrange is hidden and disabled
    // either way.
    const bool replaced = (table() && table()->getReplaceFriend()) || GameCache::isReplay();
    _recover->setVisible(!replaced);
    _arrange->setVisible(false);
    _arrange->setEnabled(false);
}

// Chat stays enabled while there is no game data to say whether the player may talk.
void MenuLayer::enableChat() { _chat->setEnabled(table() ? table()->getMyAristocraticInfo().isTalk : true); }

void MenuLayer::showDismissButton() {
    bool shown = false;
    // The owner sees the button at any time; another player only while in play or once the round
    // count is above 0.
    if (GameCache::isFriendRoom() && table()) {
        const bool owner = GameCache::isOwnerByChairId(table()->getMyChairID());
        shown = owner || meInPlay() || table()->getCurRound() > 0;
    }
    setShown("btn_diss", shown);
}

// The order of the checks decides the outcome: a friend room has its own rules, a hand in play
// refuses the exit, and a task reminder takes the place of the question.
void MenuLayer::onQuit() {
    if (!table()) return;
    if (GameCache::isFriendRoom()) {
        quitFriendRoom();
        return;
    }
    if (meInPlay()) {
        MessageBoxLayer::show(std::string(TableTexts::QUIT_IN_PLAY));
        return;
    }
    if (checkTask()) return;
    MessageBoxLayer::confirm(std::string(TableTexts::QUIT_CONFIRM),
                             {this, [] {
                                  GameData* data = table();
                                  if (!data) return;
                                  GameClient* client = data->getClient();
                                  const bool novicesUsedUp =
                                      data->getKickedOutRoomReason() == KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL;
                                  // Judged when the answer comes, not when the box opened. The
                                  // flags are set before the stand-up request, so they already
                                  // hold when it is answered. Without a seat, client or table, or
                                  // once the novice rounds are full, destory is called directly.
                                  if (meSeated() && client && client->GetTable() && !novicesUsedUp) {
                                      data->setAllowUserLeave(true);
                                      data->setIsAllowQuit(true);
                                      client->SendSafeStandUp();
                                  } else {
                                      data->destory();
                                  }
                              }});
}

void MenuLayer::quitFriendRoom() {
    GameData* data = table();
    // Once a hand is in play or a round has been counted, the box only informs: answering it sets
    // the quit flag and sends no request.
    if (meInPlay() || data->getCurRound() > 0) {
        MessageBoxLayer::show(std::string(TableTexts::QUIT_IN_PLAY), MSGBOX_TYPE_OK,
                              {this, [](MessageBoxResult) {
                                   if (table()) table()->setIsAllowQuit(true);
                               }});
        return;
    }
    const bool owner = GameCache::isOwnerByChairId(data->getMyChairID());
    const std::string words =
        owner ? theGameConfigMgr->text("FRIENDROOM_EXITTIP") : std::string(TableTexts::QUIT_CONFIRM);
    MessageBoxLayer::confirm(words, {this, [] {
                                         GameData* data = table();
                                         GameClient* client = data ? data->getClient() : nullptr;
                                         // If the scene has left GAME_SCENE_FREE while the box was
                                         // open, the answer is dropped and nothing is sent.
                                         if (!client || client->GetGameScene() != GameShare::GAME_SCENE_FREE) return;
                                         if (meSeated() && client->GetTable()) {
                                             data->setIsAllowQuit(true);
                                             client->SendSafeStandUp();
                                         } else {
                                             data->destory();
                                         }
                                     }});
}

// True means a reminder is on screen, and onQuit then stops. With no quest to recommend, or if the
// route creates no layer, false lets the exit go on.
bool MenuLayer::checkTask() {
    if (!theTableQuests || !theTableQuests->getNextRecommendQuest()) return false;
    Node* scene = theDirector->runningScene();
    if (scene->childByName(REMINDER_NAME)) return true;
    if (Node* reminder = ROUTE_REMINDER_LAYER.create()) {
        reminder->setName(REMINDER_NAME);
        scene->addChild(reminder, REMINDER_Z);
        return true;
    }
    return false;
}

void MenuLayer::onDismiss() {
    GameData* data = table();
    if (!data) return;
    // Decided once at the press and captured by value, so the action matches the words shown.
    // Round 0 out of play gives false; round 1 makes it an application, even between hands.
    const bool applying = data->getCurRound() > 0 || meInPlay();
    const std::string words = theGameConfigMgr->text(applying ? "FRIENDROOM_APPLYDISS" : "FRIENDROOM_MASTERDISS");
    if (Node* open = _dismissBox.get()) open->removeFromParent();
    MessageBoxLayer* box = MessageBoxLayer::confirm(
        words, {this, [applying] {
                    GameData* data = table();
                    GameClient* client = data ? data->getClient() : nullptr;
                    if (!client) return;
                    if (applying) {
                        const GameUser* me = data->getMyself();
                        client->SendStandUpReq(
                            text::fill(TableTexts::FRIENDROOM_DISMISS_REQUEST, me ? me->GetNickName() : ""));
                    } else if (GameCache::isOwnerByChairId(data->getMyChairID())) {
                        // Only the owner, checked again at the answer, closes the room outright;
                        // anyone else goes out through E_EXIT_GAME.
                        if (RoomSession* session = data->getRoomSession()) session->SendDismissBox();
                    } else {
                        postEvent(GameEvents::E_EXIT_GAME);
                    }
                }});
    if (box) {
        box->setTag(DISMISS_BOX_TAG);
        box->setZOrder(DISMISS_BOX_Z);
        // Remembered so that the next press or the start of a game can remove a box still open.
        _dismissBox = box;
    }
}

}  // namespace qx::game
