/*
 * Runs the shuffle offer from its countdown to the winner's animation. Building the node prices
 * the offer, hides the mark on the felt and starts the clock; a press sends the request and stops
 * the clock, after which the node waits for an event. The shuffle event names the winner, and the
 * animation played at his seat ends the node. Every way out passes through leave, which brings the
 * mark back, but only finish also posts the end of the shuffle.
 */
#include "dravelune/views/seats/ShuffleNode.h"

#include "base/Text.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameScene.h"
#include "dravelune/views/GameSoundMgr.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Picture.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

// Degrees by view number, which starts at 1: view 2 reads ANGLES[1] and turns by 90.
constexpr float ANGLES[] = {0, 90, 180, -90};
constexpr float MY_SCALE = 1.3F;
constexpr float OTHER_SCALE = 0.7F;
constexpr int TICK_TAG = 906;

GameData* table() { return theGameData.get(); }
GameClient* client() { return table() ? table()->getClient() : nullptr; }
std::string text(std::string_view key) { return theGameConfigMgr ? theGameConfigMgr->text(key) : std::string(); }

}  // namespace

void ShuffleNode::onMemberAsigned() {
    _button = child<Button>("btn_shuffle");
    _clock = child<AtlasText>("atl_time");
    _clock->setVisible(false);
    setShown("tip_node", false);
    setShown("show_node", false);
    Layout* animation = loadLayout(ANI_PATH);
    child("ani_node")->addChild(animation);
    feltMark(false);
    GameClient* frame = client();
    GameData* data = table();
    if (!frame || !data) return;
    child<Text>("fnt_num")->setText(format("{}", frame->GetMinBuyXiePaiMoney()));
    const int free = frame->getChairIdFreeCount(data->getMyChairID());
    const GameUser* me = data->getMyself();
    const Money wealth = me ? me->GetWealth() : 0;
    // Free shuffles skip the wealth test. A paid one must leave the room's minimum after the price
    // and also reach the lowest wealth for buying: with a price of 100 and a minimum of 1000, a
    // wealth of 1050 would leave 950, so the button is disabled. A missing user counts as wealth
    // 0.
    if (free <= 0 &&
        (wealth - frame->GetXiPaiValue() < data->getRoomMinScore() || wealth < frame->GetMinBuyXiePaiMoney())) {
        _button->setEnabled(false);
        setShown("img_tip", false);
        setShown("show_node", true);
    }
    setText("fnt_txt", free <= 0 ? text::fill(text("GAME_NO_FREE_COUNT_SHUFFLE"), frame->GetXiPaiValue())
                                 : text::fill(text("GAME_FREE_COUNT_SHUFFLE"), free));
    startTime(frame->GetXiPaiTime());
}

void ShuffleNode::onLinkBtnCallBack() {
    _button->onClick({this, [this] { onEventShuffleBtnCallBack(); }});
}

void ShuffleNode::registEvent() {
    addEvent(GameEvents::GAME_EVENT_SHUFFLE_PLAY, this, [this] { onGameEventShufflePlay(); });
    addEvent(GameEvents::EVENT_START_DOUBLE_TIMES, this, [this] { leave(); });
    // A table state restored in any other scene has no use for the offer, so it goes without
    // posting the end of a shuffle.
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] {
        const GameClient* frame = client();
        if (!frame || frame->GetGameScene() != GameShare::GAME_SCENE_XIPAI) leave();
    });
}

// The first number shows at once and the ticks follow: 3 seconds show 3, 2 and 1, and the third
// tick finishes. The repeat allows 59 ticks whatever the seconds, so a shorter countdown ends
// through finish and not by running out.
void ShuffleNode::startTime(int seconds) {
    _time = seconds;
    _clock->setVisible(true);
    updateTime();
    _clock->runAction(act::repeat(act::sequence({act::delay(1), act::call(this, [this] { updateTime(); })}), TIME - 1)
                          .tagged(TICK_TAG));
}

void ShuffleNode::updateTime() {
    if (_time <= 0) {
        _time = 0;
        return finish();
    }
    _clock->setText(format("{}.", _time));
    --_time;
}

void ShuffleNode::stopTime() {
    _clock->stopActionByTag(TICK_TAG);
    _clock->setVisible(false);
}

// The offer's cards stand where the name on the felt is written, which fades while they show.
void ShuffleNode::feltMark(bool shown) {
    if (auto* scene = dynamic_cast<GameScene*>(theDirector->runningScene())) scene->coverFeltMark(this, !shown);
}

void ShuffleNode::leave() {
    feltMark(true);
    removeFromParent();
}

void ShuffleNode::finish() {
    stopAllActions();
    leave();
    postEvent(GameEvents::EVENT_SHUFFLE_PLAY_END);
}

// The press is remembered because the result may name another winner, and only those who pressed
// are told that they missed it.
void ShuffleNode::onEventShuffleBtnCallBack() {
    _isPressBtn = true;
    if (GameClient* frame = client()) frame->SendXIPAI(1);
    stopTime();
    _button->setVisible(false);
    setShown("img_tip", false);
}

void ShuffleNode::onGameEventShufflePlay() {
    GameClient* frame = client();
    if (!frame) return;
    setShown("ani_node", false);
    const ViewSeat winner = frame->chairToView(frame->GetXiPaiChairId());
    if (winner == MY_VIEW) {
        _button->setVisible(false);
    } else {
        _button->setEnabled(false);
    }
    const std::string seatPicture = format("dravelune/images/shuffle/viewId_{}.png", number(winner));
    if (thePictures->find(seatPicture)) child<ImageView>("Img_viewId")->setPicture(seatPicture);
    // A clock left running could reach zero and remove the node before the winner's animation has
    // played.
    stopTime();
    after(TIP_DELAY, [this, winner] {
        if (_isPressBtn && winner != MY_VIEW) postEvent(GameEvents::EVENT_SHOW_TIP, text("GAME_USER_NOT_GET_SHUFFLE"));
        if (_isPressBtn && winner == MY_VIEW && theAnalyticsMgr) theAnalyticsMgr->LogEvent("Playing_poker", "game", 0);
        _button->setVisible(false);
        setShown("tip_node", true);
        if (isView(winner)) playShuffleAni(winner);
        playGameEffect(GameSoundMgr::Effect::SHUFFLE);
    });
}

// Loads a second copy, since the one built with the node sits under ani_node, which is hidden by
// now. Any frame event of the animation, whatever its name, finishes the node.
void ShuffleNode::playShuffleAni(ViewSeat view) {
    Layout* animation = loadLayout(ANI_PATH);
    animation->setRotation(ANGLES[number(view) - 1]);
    animation->setScale(view == MY_VIEW ? MY_SCALE : OTHER_SCALE);
    child(format("player_{}", number(view)))->addChild(animation);
    animation->onFrameEvent({this, [this](const std::string&) { finish(); }});
    animation->play();
}

}  // namespace qx::game
