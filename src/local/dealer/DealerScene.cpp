// The dealer's account of the table for a player who arrives or comes back.
#include "base/Log.h"
#include "dravelune/models/core/rules/Protocol.h"
#include "local/dealer/Dealer.h"
#include "local/dealer/Scoring.h"

namespace qx::local {

using namespace game;

namespace {

// How the hands are dealt, as a friend room's rules page names it: shuffled, or in packets that leave more bombs.
constexpr int DEALT_AT_RANDOM = 1;
constexpr int DEALT_IN_PACKETS = 2;

}  // namespace

int Dealer::sceneCode() const {
    switch (_phase) {
    case Phase::Free: return GameShare::GAME_SCENE_FREE;
    case Phase::Shuffle: return GameShare::GAME_SCENE_XIPAI;
    case Phase::Doubling: return GameShare::GAME_SCENE_DOUBLE_TIMES;
    default: return GameShare::GAME_SCENE_PLAYING;
    }
}

TableTools Dealer::tools() const {
    TableTools tools{.toolIdVec = {ITEM_CARD_COUNTER}, .toolIsCanUseMap = {{ITEM_CARD_COUNTER, _rules.cardCounter}}};
    for (const Chair chair : ALL_CHAIRS)
        if (const int tool = _stakes[chair].counterTool) tools.toolStateMap[chair][tool] = true;
    if (_hand) tools.userAllOutCards = _hand->played();
    return tools;
}

msg::AllUseTool Dealer::equipmentAndFee() const {
    msg::AllUseTool message{.taxValue = _rules.fee,
                            .serverTime = theClock->serverNow(),
                            .dispatchTypeInBoxMode = _rules.unshuffled ? DEALT_IN_PACKETS : DEALT_AT_RANDOM,
                            .box = boxRecord};
    for (const Chair chair : ALL_CHAIRS)
        if (_seats[chair]) message.slots[chair] = player(chair).equipment();
    return message;
}

msg::FriendCards Dealer::partnerCards(Chair chair) const {
    const Chair partner = _hand->partnerOf(chair);
    return {partner, _hand->cardsOf(partner)};
}

void Dealer::tellMultiples(Chair chair, std::optional<Chair> raiser) const {
    tell(chair, msg::UpdateBombTimes{bombMultiple(*_hand, chair), bombMultiple(*_hand, _hand->after(chair)), raiser});
}

Snapshot Dealer::snapshot(Chair chair) const {
    Snapshot scene{.rules = _rules.table};
    scene.leftTime = scene.doubleLeftTime = secondsLeft();
    scene.tools = tools();
    scene.jieFengFlag = _hand && _hand->connected();
    for (const Chair each : ALL_CHAIRS) {
        const Stake& stake = _stakes[each];
        scene.doubleMask[each] = stake.choice.has_value();
        scene.tuoGuan[each] = stake.autoPlay;
        scene.contributeScore[each] = stake.contribution;
        scene.doubleTimesGameTimes[each] = stake.doubling;
        scene.xipaiOddFreeCount[each] = remaining(each, Allowance::FreeShuffle);
        if (_phase == Phase::Playing) scene.doubleTimesFlag[each] = stake.choice.value_or(DoubleChoice::None);
        if (_hand) scene.handCardsCount[each] = static_cast<int>(_hand->cardsOf(each).size());
    }
    if (!_hand) return scene;

    scene.curChair = _hand->isOver() ? _hand->trickLeader() : _hand->turn();
    scene.handCards = _hand->cardsOf(chair);
    scene.baiDaCard = _hand->wildRank();
    scene.turnWinChair = _hand->trickLeader();
    scene.turnWinPlay = _hand->trick().play;
    scene.outCards = _hand->lastPlays();
    scene.userRank = _hand->places();
    scene.isOutCard = _hand->acted();
    scene.seating = _hand->seating();
    scene.winBombTimes = bombMultiple(*_hand, chair);
    scene.loseBombTimes = bombMultiple(*_hand, _hand->after(chair));
    if (_rules.table.canSeeFriendCard) scene.partner = partnerCards(chair);
    return scene;
}

void Dealer::receiveFrameInit(Chair chair, const std::optional<ClientPacket>& packet) {
    if (packet && (packet->subOpcode != FRAME_INIT_OPCODE || packet->body.size() != 1))
        log::warn("dealer: chair {} sent an odd frame init {} of {} bytes", chair, packet->subOpcode,
                  packet->body.size());
    if (std::exchange(_stakes[chair].autoPlayForAbsence, false)) setAutoPlay(chair, false);
    sendScene(chair);
}

void Dealer::sendScene(Chair chair) {
    _sceneSent[chair] = true;
    const Snapshot scene = snapshot(chair);
    msg::SceneHead head{tools(), _rules.options, scene.doubleTimesGameTimes};
    head.options.startMoney = _stakes[chair].startMoney;
    // The counter that a timed item switches on must be one that the screen knows as a counter.
    if (head.options.jipaiqiId == 0) head.options.jipaiqiId = ITEM_SINGLE_COUNTER;
    // The head wipes the hand from the screen, so it only ever goes out with a snapshot right behind it.
    tell(chair, head);
    tell(chair, msg::UpdateCanQiangChu{_rules.options.qiangchuMode});
    player(chair).send(room_notice::Scene{sceneCode(), _handsPlayed, {0, protocol::encode(scene, sceneCode())}});
    tell(chair, equipmentAndFee());
    tell(chair, msg::AristocratInfo{aristocrats()});
    tellKicksLeft(chair);
    // The screen applies the doubling to the multiples of this message, but not to those of a snapshot.
    if (scene.doubleTimesGameTimes != PerChair<int>{1, 1, 1, 1}) tellMultiples(chair);
}

}  // namespace qx::local
