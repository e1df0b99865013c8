/*
 * Runs the doubling choice from the first offer to the sent answer. Loading works out what the
 * player's wealth and cards allow, enables the buttons by it and starts a countdown. A button, the
 * countdown's end and an offer with nothing to choose all meet in sendDoubleSelect, where _chosen
 * lets one answer through. Sending swaps the chooser for the tip, and the result event removes the
 * node. When the frame is initialised again, the node leaves, shows the tip or reopens with the
 * time left.
 */
#include "dravelune/views/seats/DoubleModeNode.h"

#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/clock/ClockNode.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

GameData* table() { return theGameData.get(); }

int cardsHeld(int itemId) {
    if (!theMyself) return 0;
    const auto& items = theMyself->GetItemMap();
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second.count;
}

}  // namespace

// Below minDouble a held card still opens super double, and without one there is nothing left to
// choose. With minimums of 1000 and 4000 and no card, wealth 500 gives cannotDouble, 2000 gives
// plain double, and 5000 gives both with the cost shown; one card at wealth 500 gives super double
// alone.
DoubleOffer DoubleOffer::of(Money wealth, int cardsHeld, Money minDouble, Money minSuperDouble) {
    DoubleOffer offer;
    offer.showHeld = cardsHeld > 0;
    offer.showCost = cardsHeld <= 0 && wealth >= minSuperDouble;
    if (wealth < minDouble) {
        offer.superEnabled = cardsHeld > 0;
        offer.cannotDouble = cardsHeld <= 0;
        return offer;
    }
    offer.doubleEnabled = true;
    offer.superEnabled = cardsHeld > 0 || wealth >= minSuperDouble;
    return offer;
}

void DoubleModeNode::onMemberAsigned() {
    _double = child<Button>("btn_double");
    _superDouble = child<Button>("btn_superdouble");
    _cancel = child<Button>("btn_cancel");
    // Both stay disabled until a refresh finds the table and its client, as onFreshDoubleUI
    // returns early without them.
    _double->setEnabled(false);
    _superDouble->setEnabled(false);
    setShown("cannotDouble", false);
    setShown("node_tip", false);
}

void DoubleModeNode::onLinkBtnCallBack() {
    _cancel->onClick({this, [this] { sendDoubleSelect(DoubleChoice::None); }});
    _double->onClick({this, [this] { sendDoubleSelect(DoubleChoice::Double); }});
    _superDouble->onClick({this, [this] { sendDoubleSelect(DoubleChoice::SuperDouble); }});
}

void DoubleModeNode::registEvent() {
    addEvent(GameEvents::EVENT_DOUBLE_TIMES_RESULT, this, [this] { removeFromParent(); });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onEventFrameInitComplete(); });
}

void DoubleModeNode::onNodeLoaded() {
    onFreshDoubleUI();
    const GameClient* client = table() ? table()->getClient() : nullptr;
    // The refresh may already have answered for a player who cannot double; a clock begun after
    // that would count down over a closed chooser.
    if (!_chosen) onShowClock(client ? client->GetDoubleTimesTime() : 0);
}

void DoubleModeNode::onFreshDoubleUI() {
    GameData* data = table();
    const GameClient* client = data ? data->getClient() : nullptr;
    if (!data || !client) return;
    const int cardId = client->getSuperDoubleCardId();
    if (const ItemPrototype* card = theObjectMgr ? theObjectMgr->FindItemPrototype(cardId) : nullptr)
        child<AtlasText>("atl_cost")->setText(format(".{}", card->price));
    const int held = cardsHeld(cardId);
    setText("txt_num", format("{}", held));
    const GameUser* me = data->getGameUser(MY_VIEW);
    const DoubleOffer offer =
        DoubleOffer::of(me ? me->GetWealth() : 0, held, data->GetMinDoubleMoney(), data->GetMinSuperDoubleMoney());
    setShown("node_num", offer.showHeld);
    setShown("node_cost", offer.showCost);
    _double->setEnabled(offer.doubleEnabled);
    _superDouble->setEnabled(offer.superEnabled);
    _cancel->setEnabled(true);
    if (!offer.cannotDouble) return;
    setShown("cannotDouble", true);
    setText("minDoubleNum", format("{}", data->GetMinDoubleMoney()));
    sendDoubleSelect(DoubleChoice::None);
}

void DoubleModeNode::dropClock() {
    if (!_clock) return;
    _clock->stopClock();
    _clock->removeFromParent();
    _clock = nullptr;
}

// The old clock goes first, so that two countdowns don't run side by side. A negative time, say
// -2, starts as 0.
void DoubleModeNode::onShowClock(int seconds) {
    dropClock();
    _clock = create<ClockNode>();
    child("node_clock")->addChild(_clock);
    _clock->startClock(std::max(seconds, 0), {this, [this] { sendDoubleSelect(DoubleChoice::None); }});
}

void DoubleModeNode::sendDoubleSelect(DoubleChoice choice) {
    if (_chosen) return;
    // Set before the answer goes out, so that a second call, such as the clock's end after a
    // click, returns at the check above.
    _chosen = true;
    GameData* data = table();
    if (!data) return;
    data->sendDouble(choice);
    if (theAnalyticsMgr && choice == DoubleChoice::Double) theAnalyticsMgr->LogEvent("double_click", "game", 0);
    if (theAnalyticsMgr && choice == DoubleChoice::SuperDouble) theAnalyticsMgr->LogEvent("quadruple_click", "game", 0);
    showChooser(false);
    dropClock();
    const GameUser* me = data->getGameUser(MY_VIEW);
    const int gender = me ? static_cast<int>(me->GetGender()) : 0;
    playGameVoice(GameSoundMgr::getVoice(GameSoundMgr::Voice::DOUBLE[static_cast<int>(choice)], gender));
}

void DoubleModeNode::showChooser(bool shown) {
    setShown("node", shown);
    setShown("node_tip", !shown);
}

void DoubleModeNode::onEventFrameInitComplete() {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    if (!client || client->GetGameScene() != GameShare::GAME_SCENE_DOUBLE_TIMES) return removeFromParent();
    if (client->getMaskDoubleTimes(table()->getMyChairID())) return showChooser(false);
    // Opens the latch for this showing; left true, it would make sendDoubleSelect drop the click
    // and the clock's answer alike.
    _chosen = false;
    showChooser(true);
    onShowClock(client->GetLeftTime());
}

}  // namespace qx::game
