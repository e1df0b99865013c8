/*
 * Decides which buttons and countdown a player sees between hands, and sends the ready, sit,
 * change and match requests behind them. Events and taps choose a set of _STAT_ bits, and
 * updateUIState turns the bits into visible buttons, a running clock and their places. ReadyNode
 * asks for a seat directly and delays, then locks, a change of table. ReadyNode_Match asks the
 * room to match a table and can repeat that request on a timer. In both, the kick result kept in
 * the game data affects what the start button does.
 */
#include "dravelune/views/seats/ReadyNode.h"

#include "base/Text.h"
#include "dravelune/GameLoader.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameScene.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/utils/FileUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "host/room/GameRoom.h"
#include "host/room/GameUser.h"
#include "host/room/RoomSession.h"

namespace qx::game {

namespace {

constexpr float CLOCK_BESIDE_READY = 132;
constexpr float LONE_LEVEL_ROOM_X = -170;
constexpr float LONE_CHANGE_X = 170;
constexpr float READY_ALONE_X = 190;
constexpr int CHANGE_SIT_TAG = 901;

// These three return null when there is no game data, or no client or user in it, so callers fetch
// them at each use and test the result.
GameData* table() { return theGameData.get(); }
GameClient* client() { return table() ? table()->getClient() : nullptr; }
GameUser* me() { return table() ? table()->getMyself() : nullptr; }

void click() { playGameEffect(GameSoundMgr::Effect::CLICK); }

// Both ids are the invalid ones, so the request names no particular table or chair.
void sitAnywhere() {
    if (RoomSession* session = table() ? table()->getRoomSession() : nullptr)
        session->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID);
}

bool isWealthRoom() { return table() && table()->getScoreType() == ScoreType::WEALTH; }

}  // namespace

// What both bars share

void ReadyBar::onMemberAsigned() {
    _ready = child<Button>("ready_btn");
    _change = child<Button>("change_btn");
    _start = child<Button>("start_btn");
    _levelRoom = child<Button>("levelRoom_btn");
    // The layout's places are remembered because updateBtnPosX moves the buttons and has to bring
    // them back when all of them show again.
    _readyX = _ready->position().x;
    _changeX = _change->position().x;
    _levelRoomX = _levelRoom->position().x;
    for (Button* button : {_ready, _change, _start, _levelRoom}) button->setVisible(false);
    _clock = add<ClockNode>();
    _clock->setVisible(false);
    _clockX = CLOCK_BESIDE_READY;
    placeClock(_clockX);
}

bool ReadyBar::inFreeScene() const {
    const GameClient* frame = client();
    return frame && frame->GetGameScene() == GameShare::GAME_SCENE_FREE;
}

bool ReadyBar::hasTable() const {
    const GameClient* frame = client();
    return frame && frame->GetTable();
}

void ReadyBar::commonStauts() {
    // Assigning drops the bits of the previous state. The level room bit is added afterwards, and
    // the drawing comes last so that it sees the full set.
    _state = _STAT_CONTINUE | _STAT_CHANGETABLE | _STAT_CLOCK;
    setLevelRoomStat();
    updateUIState();
}

void ReadyBar::startStauts() { setState(_STAT_MATCH_START); }

// Only adds its bit, so it must follow the assignment of _state and come before updateUIState.
void ReadyBar::setLevelRoomStat() {
    if (table() && table()->getCanLevelRoomState()) _state |= _STAT_LEVELROOM;
}

void ReadyBar::updateUIState() {
    for (Button* button : {_ready, _change, _start, _levelRoom}) button->setVisible(false);
    // A subclass can ask for the countdown to be stopped before it is started again below.
    if (stopsClockFirst()) stopReadyTimer();
    _start->setVisible(shows(_STAT_MATCH_START));
    _ready->setVisible(shows(_STAT_CONTINUE));
    _change->setVisible(shows(_STAT_CHANGETABLE));
    _levelRoom->setVisible(shows(_STAT_LEVELROOM));
    if (shows(_STAT_CLOCK)) {
        startReadyTimer();
    } else {
        stopReadyTimer();
    }
    // Subclasses draw their own parts here, as ReadyNode_Match does with its matching animation.
    applyExtra();
    updateBtnPosX();
}

void ReadyBar::placeClock(float x) { _clock->setPosition(x, 0); }

// Reads which buttons are visible, so it runs after they have been set. With level room and ready
// both shown, the layout's places hold and the clock stands at 132; with level room alone, it and
// change go to -170 and 170; with ready alone, ready goes to 190, change to -190 and the clock to
// the middle; with neither, change is centred.
void ReadyBar::updateBtnPosX() {
    const bool level = _levelRoom->isVisible();
    const bool ready = _ready->isVisible();
    if (level && ready) {
        _ready->setPositionX(_readyX);
        _change->setPositionX(_changeX);
        _levelRoom->setPositionX(_levelRoomX);
        placeClock(_clockX);
    } else if (level) {
        _levelRoom->setPositionX(LONE_LEVEL_ROOM_X);
        _change->setPositionX(LONE_CHANGE_X);
    } else if (ready) {
        _ready->setPositionX(READY_ALONE_X);
        _change->setPositionX(-READY_ALONE_X);
        placeClock(0);
    } else {
        _change->setPositionX(0);
    }
}

void ReadyBar::startReadyTimer() {
    // Without a table there is nothing to be ready for, so no countdown starts even though the
    // clock bit is set.
    if (!hasTable()) return;
    const GameClient* frame = client();
    // A ready time of zero or less counts as unset and gives way to the default.
    const int seconds = frame && frame->GetReadyTime() > 0 ? frame->GetReadyTime() : DEFAULT_READY_TIME;
    _clock->setVisible(true);
    _clock->startClock(seconds, {this, [this] {
                                     // When time runs out the start button comes back first, which
                                     // also stops this clock; then the timeout is announced and
                                     // the seat is given up.
                                     startStauts();
                                     postEvent(GameEvents::EVENT_READY_OUTTIME);
                                     if (GameClient* frame = client()) frame->SendSafeStandUp();
                                 }});
}

void ReadyBar::stopReadyTimer() {
    _clock->stopClock();
    _clock->setVisible(false);
}

// Shows the room advice once after a move made with the level room button, which leaves a nonzero
// value under ADVANCE_GUIDE_KEY. The value is cleared only after the tip is posted, so an early
// return for a missing mode, level or text keeps it for the next time the table loads.
void ReadyBar::updateTip() {
    if (!theFileUtil || !theGameConfigMgr || !table()) return;
    if (theFileUtil->getIntValue(ADVANCE_GUIDE_KEY, 0) == 0) return;
    const int mode = table()->getRoomMode();
    const int level = table()->getRoomType();
    if (mode < 0 || level <= 0) return;
    const std::string modeText = theGameConfigMgr->text("GAME_MODE", mode);
    const std::string levelText = theGameConfigMgr->text("ROOM_TYPE", level);
    if (modeText.empty() || levelText.empty()) return;
    postEvent(GameEvents::EVENT_ROOMLEVEL_SHOW_TIP,
              text::fill(theGameConfigMgr->text("GAME_ADVANCEGUIDE_TIP"), modeText + levelText));
    theFileUtil->setIntValue(ADVANCE_GUIDE_KEY, 0);
}

void ReadyBar::onBtnLevelRoomCallback() {
    const GameClient* frame = client();
    if (!frame || !table()) return;
    const int code = frame->getUpLevelRoomMode();
    // Written only while the key is zero, so a second press before the tip has been shown keeps
    // the first press's code.
    if (theFileUtil && theFileUtil->getIntValue(ADVANCE_GUIDE_KEY, 0) == 0)
        theFileUtil->setIntValue(ADVANCE_GUIDE_KEY, code);
    table()->switchRoom(std::nullopt, code);
}

// ReadyNode

void ReadyNode::onMemberAsigned() {
    // The base must run first: it finds _change, in which the lock's text is looked up.
    ReadyBar::onMemberAsigned();
    _changing = child("changing_node");
    _lockText = seek<Text>(_change, "time_txt");
    _lockText->setVisible(false);
    showChangingAni(false);
}

void ReadyNode::onLinkBtnCallBack() {
    _ready->onClick({this, [this] { onReadyBtnCallback(); }});
    _change->onClick({this, [this] { onChangeBtnCallback(); }});
    _start->onClick({this, [this] { onStartBtnCallback(); }});
    _levelRoom->onClick({this, [this] { onBtnLevelRoomCallback(); }});
}

void ReadyNode::registEvent() {
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] {
        // The table has loaded, so the notice and any pending seat request end before the buttons
        // are chosen. Outside the free scene a hand is in progress and the bar stays empty.
        stopChanging();
        if (!inFreeScene()) return playStauts();
        updateTip();
        showBtn();
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] {
        _isClickChange = false;
        // A hand that starts within the lock would otherwise leave the button disabled for the next pause.
        endLock();
        stopChanging();
        playStauts();
    });
    addEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE, this, [this] { playStauts(); });
    addEvent(GameEvents::EVENT_USER_READY, this, [this](ViewSeat view) {
        if (view == MY_VIEW) readyStauts();
    });
    addEvent(GameEvents::EVENT_RECHARGE, this, [this](std::optional<bool>) {
        if (table() && table()->getkickResult() != KICKED_OUT_TABLE_NONE) startStauts();
    });
    addEvent(GameEvents::EVENT_SHOW_START, this, [this] {
        // While a change of table is under way the start button is held back, as the player has
        // already asked for a new seat.
        if (table() && !table()->getIsAllowUserLeave() && !_isClickChange) startStauts();
    });
    addEvent(GameEvents::EVENT_CHANGE_TABLE, this, [this] { onChangeBtnCallback(); });
    addEvent(GameEvents::EVENT_SEND_READY, this, [this] { onReadyBtnCallback(); });
    addEvent(GameEvents::EVENT_KICKOUT_BYSYSTEM, this, [this](KickedOutTableReason reason) {
        // Only the two wealth limits are remembered, for onStartBtnCallback to answer at the next
        // press; other reasons leave _highLevel as it was.
        if (reason == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE || reason == KICKED_OUT_TABLE_GREATERTHANROOMMAXSCORE)
            _highLevel = reason;
    });
}

// Once the player is ready the ready button and the clock go, which stops the countdown that would
// stand him up; he can still change table.
void ReadyNode::readyStauts() {
    _state = _STAT_CHANGETABLE;
    setLevelRoomStat();
    updateUIState();
}

void ReadyNode::changeStauts() { setState(0); }
void ReadyNode::playStauts() { setState(0); }

void ReadyNode::showBtn() {
    if (!hasTable()) return playStauts();
    // Set by changeBegin before the move, so the lock counts from the arrival at the new table and
    // not from the tap.
    if (_isClickChange) startTime();
    const GameUser* user = me();
    if (user && user->InReady()) return readyStauts();
    commonStauts();
}

void ReadyNode::onReadyBtnCallback() {
    click();
    if (GameClient* frame = client()) frame->SendGetReady();
}

void ReadyNode::onChangeBtnCallback() {
    // Stays disabled through the move and the lock that follows; endLock enables it again.
    _change->setEnabled(false);
    click();
    changeBegin();
}

void ReadyNode::changeBegin() {
    changeStauts();
    showChangingAni(true);
    // The seat is asked for after a delay, under a tag, so that stopChanging can still call the
    // request off.
    delayPerform(CHANGE_DELAY, CHANGE_SIT_TAG, [] { sitAnywhere(); });
    _isClickChange = true;
}

void ReadyNode::startTime() {
    _lockLeft = CHANGE_LOCK_SECONDS;
    _lockText->setText(format("{}", _lockLeft));
    _lockText->setVisible(true);
    // A countdown still running would take its own seconds from _lockLeft, and the two together
    // would end the lock early.
    _change->stopAllActions();
    _change->runAction(act::repeat(act::sequence({act::delay(1), act::call(this,
                                                                           [this] {
                                                                               // A lock of 3 seconds would show 3, 2 and 1, then
                                                                               // end as the count reaches 0, on the last repeat.
                                                                               _lockText->setText(
                                                                                   format("{}", --_lockLeft));
                                                                               if (_lockLeft <= 0) endLock();
                                                                           })}),
                                   CHANGE_LOCK_SECONDS));
}

void ReadyNode::endLock() {
    _change->stopAllActions();
    _lockText->setVisible(false);
    _change->setEnabled(true);
    // Clearing this lets EVENT_SHOW_START bring up the start button again, and keeps the next load
    // of a table from starting another lock.
    _isClickChange = false;
}

void ReadyNode::stopChanging() {
    // A hand or table that arrives within the delay would otherwise be followed by a request for
    // yet another seat.
    stopDelayPerform(CHANGE_SIT_TAG);
    stopAllActions();
    showChangingAni(false);
}

// The notice rests where the table's notices do, so the name on the felt fades under it as under them.
void ReadyNode::showChangingAni(bool on) {
    const bool was = _changing->isVisible();
    _changing->removeAllChildren();
    _changing->setVisible(on);
    // The scene is told only when the notice appears or goes, so repeated calls with the same
    // value don't cover or uncover the name twice.
    if (on != was)
        if (auto* scene = dynamic_cast<GameScene*>(theDirector->runningScene())) scene->coverFeltMark(this, on);
    if (!on) return;
    // If the animation can't be created the notice still shows, without its spinner.
    if (Layout* spinner = createAni(CHANGING_ANI)) {
        _changing->addChild(spinner);
        spinner->loop();
    }
}

void ReadyNode::sendSitDown() {
    sitAnywhere();
    postEvent(GameEvents::EVENT_CLICK_STARTBTN);
}

// Acts only in a wealth room and without a table; otherwise a press just clears the kick result. A
// remembered wealth limit is answered first and then forgotten: too little opens the recharge, too
// much switches room. Failing that, a player who was not kicked, or only timed out, and has at
// least START_WEALTH asks for a seat. Anyone else leaves the game, with the kick result left as it
// was.
void ReadyNode::onStartBtnCallback() {
    GameData* data = table();
    if (!data) return;
    if (isWealthRoom() && !hasTable()) {
        // The player's wealth as it stands, which a refill since the last hand may have changed.
        const GameUser* user = me();
        const Money wealth = user ? user->GetWealth() : (theMyself ? theMyself->GetWealth() : 0);
        const KickedOutTableReason kick = data->getkickResult();
        if (_highLevel == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE) {
            postEvent(GameEvents::EVENT_RECHARGE, std::optional<bool>(false));
            _highLevel.reset();
        } else if (_highLevel == KICKED_OUT_TABLE_GREATERTHANROOMMAXSCORE) {
            _highLevel.reset();
            data->switchRoom();
        } else if ((kick == KICKED_OUT_TABLE_NONE || kick == KICKED_OUT_TABLE_READY_TIMEOUT) &&
                   wealth >= START_WEALTH) {
            sendSitDown();
        } else {
            data->destory();
            return;
        }
    }
    // Cleared so that the next press isn't judged by a kick that has already been answered.
    if (table()) table()->setkickResult(KICKED_OUT_TABLE_NONE);
}

// ReadyNode_Match

void ReadyNode_Match::onMemberAsigned() {
    ReadyBar::onMemberAsigned();
    Node* holder = child("ani_node");
    _matching = createAni(MATCHING_ANI);
    if (_matching) holder->addChild(_matching);
    holder->setVisible(false);
    // Comes last because drawing the state reaches applyExtra, which uses the holder and the
    // animation set up above.
    startStauts();
}

void ReadyNode_Match::applyExtra() {
    Node* holder = child("ani_node");
    const bool on = shows(_STAT_ON_MATCHING);
    holder->setVisible(on);
    // The animation may have failed to load; the holder is still shown or hidden.
    if (!_matching) return;
    if (on) {
        _matching->loop();
    } else {
        _matching->stop();
    }
}

void ReadyNode_Match::onLinkBtnCallBack() {
    _ready->onClick({this, [this] { onReadyBtnCallback(); }});
    _change->onClick({this, [this] { onChangeBtnCallback(); }});
    _start->onClick({this, [this] { onStartBtnCallback(); }});
    _levelRoom->onClick({this, [this] { onBtnLevelRoomCallback(); }});
}

void ReadyNode_Match::registEvent() {
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] {
        // A table has been found, so the repeating match request must stop, or it would cancel and
        // ask again while the player sits here.
        stopDelayPerform(REMATCH_TAG);
        if (!inFreeScene()) return playStauts();
        updateTip();
        // A matched player is made ready without a tap, except when onClearView has left the ready
        // button waiting for him. The exchange clears the flag, so the exception holds for one
        // load only.
        if (!std::exchange(_waitsForReadyTap, false))
            if (GameClient* frame = client()) frame->SendGetReady();
        _isReady = false;
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] {
        _isReady = false;
        _isAllContinue = false;
        _waitsForReadyTap = false;
        // State and visibility are separate here: the end of the hand sets the buttons while the
        // bar is still hidden, and onClearView or MatchingStauts shows it again.
        setState(0);
        setVisible(false);
    });
    addEvent(GameEvents::GAME_EVENT_GAME_SHUFFLE, this, [this] {
        setState(0);
        setVisible(false);
    });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) { commonStauts(); });
    addEvent(GameEvents::EVENT_USER_READY, this, [this](ViewSeat view) {
        if (view != MY_VIEW) return;
        ReadyStauts();
        _isReady = true;
    });
    addEvent(GameEvents::EVENT_MATCH_TABLE_SUCCESS, this, [this] { MatchingStauts(); });
    addEvent(GameEvents::EVENT_RECHARGE, this, [this](std::optional<bool>) {
        if (table() && table()->getkickResult() != KICKED_OUT_TABLE_NONE) startStauts();
    });
    addEvent(GameEvents::EVENT_SHOW_START, this, [this] { startStauts(); });
    addEvent(GameEvents::EVENT_CHANGE_TABLE, this, [this] { onChangeBtnCallback(); });
    addEvent(GameEvents::EVENT_SEND_READY, this, [this] { onReadyBtnCallback(); });
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat view, GameUser*) { onUserLeft(view); });
    addEvent(GameEvents::EVENT_CLEAR_VIEW, this, [this] { onClearView(); });
}

void ReadyNode_Match::MatchingStauts() {
    setState(_STAT_ON_MATCHING);
    setVisible(true);
}

void ReadyNode_Match::onUserLeft(ViewSeat view) {
    // Asked for a table already: those who leave now are the old table's, which the room empties as it moves him.
    if (shows(_STAT_ON_MATCHING)) return;
    // From now on a tap on ready looks for a new table, since this one has lost a player. Someone
    // who was already ready is sent to matching at once; if the player himself left, he gets the
    // start button.
    _isAllContinue = true;
    if (_isReady) return sendMatchTable();
    if (view == MY_VIEW) return startStauts();
    sendUserLeft();
}

void ReadyNode_Match::onClearView() {
    GameData* data = table();
    if (data && data->getKickedOutRoomReason() == KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL) {
        startStauts();
        setVisible(true);
        return;
    }
    // A ready player keeps what he sees, as his request has already gone out.
    if (_isReady) return;
    if (data && data->getIsUserLeft()) {
        startStauts();
    } else {
        commonStauts();
    }
    // Overrides the choice above: ready and change have no use without a table.
    if (!hasTable()) startStauts();
    // Read after the state is final. It is true only if the ready button is really offered at a
    // table, and then the next load leaves readiness to the player's tap.
    _waitsForReadyTap = hasTable() && shows(_STAT_CONTINUE);
    setVisible(true);
}

void ReadyNode_Match::sendReady() {
    _waitsForReadyTap = false;
    if (GameClient* frame = client()) frame->SendGetReady();
}

void ReadyNode_Match::onReadyBtnCallback() {
    click();
    // The table still has all its players, so being ready is enough. Otherwise the player gives up
    // the seat and any match request, then asks for a new table.
    if (hasTable() && !_isAllContinue) return sendReady();
    if (table()) table()->setAllowUserLeave(false);
    sendUserLeft();
    sendMatchTable();
}

void ReadyNode_Match::onChangeBtnCallback() {
    click();
    if (table()) table()->setAllowUserLeave(false);
    sendUserLeft();
    sendMatchTable();
}

void ReadyNode_Match::onStartBtnCallback() {
    click();
    GameData* data = table();
    if (!data) return;
    if (data->getkickResult() == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE) {
        // The recharge event goes out before the kick result is cleared, because this bar's own
        // handler for it reads that result. The next press finds no kick and goes on to matching.
        tipNotEnough();
        data->setkickResult(KICKED_OUT_TABLE_NONE);
        return;
    }
    data->setkickResult(KICKED_OUT_TABLE_NONE);
    sendMatchTable();
}

void ReadyNode_Match::tipNotEnough() { postEvent(GameEvents::EVENT_RECHARGE, std::optional<bool>(true)); }

// Covers both places the player may be, at a table or in the queue for one, so the caller needn't
// know which.
void ReadyNode_Match::sendUserLeft() {
    if (GameClient* frame = client()) frame->SendSafeStandUp();
    if (RoomSession* session = table() ? table()->getRoomSession() : nullptr) session->SendCancelMatchTable();
}

void ReadyNode_Match::sendMatchTable() {
    // Drops the repeat left by an earlier request; a new one is armed below if it is needed.
    stopDelayPerform(REMATCH_TAG);
    GameData* data = table();
    if (!data) return;
    // A player whose novice rounds are used up isn't matched here again: with at least
    // SWITCH_WEALTH he moves to another room, otherwise he leaves the game.
    if (data->getKickedOutRoomReason() == KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL) {
        if (theMyself && theMyself->GetWealth() >= SWITCH_WEALTH) {
            data->switchRoom();
        } else {
            data->destory();
        }
        return;
    }
    const GameUser* user = me();
    // Noted before the player stands up, since it also decides below whether the request is
    // repeated.
    const bool seated = user && user->InSit();
    if (seated) {
        if (GameClient* frame = client()) frame->SendSafeStandUp();
    }
    if (RoomSession* session = data->getRoomSession()) session->SendMatchTable();
    MatchingStauts();
    if (seated) autoReMatch();
}

// Arms itself again after each run, so the request is renewed every REMATCH_SECONDS until
// REMATCH_TAG is stopped by a loaded table or a new call of sendMatchTable. The old request is
// cancelled before the new one, so that two don't stand at once.
void ReadyNode_Match::autoReMatch() {
    delayPerform(REMATCH_SECONDS, REMATCH_TAG, [this] {
        if (RoomSession* session = table() ? table()->getRoomSession() : nullptr) {
            session->SendCancelMatchTable();
            session->SendMatchTable();
        }
        autoReMatch();
    });
}

}  // namespace qx::game
