// The seats, the check of a play against the trick, the card counter, and the player's commands.
#include "dravelune/models/core/GameClient.h"

#include "base/ByteArchive.h"
#include "dravelune/models/core/rules/Protocol.h"

namespace qx::game {

using namespace GameShare;

namespace {

// Keys that CanOutCard gives to king sets when it treats them as bombs. 2 lies below the logic
// value of the lowest rank, 3, and 17 lies above that of the two, 15.
constexpr int THREE_KING_AS_BOMB_KEY = 2;
constexpr int FOUR_KING_AS_BOMB_KEY = 17;

// In C++ the remainder of a negative number is negative or zero, so the size is added and the
// remainder taken again: with four seats, -1 becomes 3.
int ring(int position) { return ((position % GAME_PLAYER) + GAME_PLAYER) % GAME_PLAYER; }

// Before the first snapshot the local user counts as chair 0, so that the seats are at least a permutation.
Chair mappingChair(std::optional<Chair> chair) { return chair.value_or(0); }

}  // namespace

// Views count from 1, and the local chair is view 1. The distance is measured between virtual
// positions, not chair numbers: with four seats, the local chair at position 3 and the other at 0,
// ring(-3) + 1 gives view 2.
ViewSeat GameClient::chairToView(Chair chair) const {
    if (!isChair(chair)) return ViewSeat::INVALID;
    const Chair me = mappingChair(localChair());
    return ViewSeat{ring(_chairIdVirtual[chair] - _chairIdVirtual[me]) + 1};
}

// Undoes chairToView, which holds only while _virtualChairID and _chairIdVirtual are inverse to
// each other. Change one and the other must follow.
Chair GameClient::viewToChair(ViewSeat view) const {
    if (!isView(view)) return INVALID_CHAIR_ID;
    const Chair me = mappingChair(localChair());
    return _virtualChairID[ring(number(view) - 1 + _chairIdVirtual[me])];
}

// Works on plain chair numbers and ignores the virtual seating: with four seats and local chair 2,
// chair 1 gets ring(-1) + 1 = view 4.
ViewSeat GameClient::chairToViewReal(Chair chair) const {
    if (!isChair(chair)) return ViewSeat::INVALID;
    return ViewSeat{ring(chair - mappingChair(localChair())) + 1};
}

Chair GameClient::viewToChairReal(ViewSeat view) const {
    if (!isView(view)) return INVALID_CHAIR_ID;
    return ring(number(view) - 1 + mappingChair(localChair()));
}

// Checks a selection against the play on the table without changing anything. Outside mode 0, king
// sets are turned into bombs first, so that the type comparisons below see them as such.
bool GameClient::CanOutCard(CardType type, int key, int line, CardSpan cards) const {
    Play selection{type, key, line};
    if (_playMode != 0 && type == CARD_TYPE_THREE_KING) selection = {CARD_TYPE_BOMB, THREE_KING_AS_BOMB_KEY, line};
    if (_playMode != 0 && type == CARD_TYPE_FOUR_KING) selection = {CARD_TYPE_BOMB, FOUR_KING_AS_BOMB_KEY, line};
    // With no winning chair the player leads, and any recognised type will do. This check also
    // guards the use of _turnWinChairId as an index below.
    if (!isChair(_turnWinChairId)) return selection.type != CARD_TYPE_NULL;

    const Play trick{_turnWinCardType, _turnWinKeyCard, _turnWinBombLine};
    const auto beats = [&] { return _logic.GetMaxCardTypeValue(selection) > _logic.GetMaxCardTypeValue(trick); };
    if (selection.type == trick.type) {
        // Apart from bombs, an answer needs as many cards as the play it beats: a straight of six
        // cannot answer one of five.
        if (!isBombKind(selection.type) && cards.size() != _outCards[_turnWinChairId].size()) return false;
        return beats();
    }
    if (!isBombKind(selection.type)) return false;
    // A bomb beats any other kind outright; against another bomb the values decide.
    return !isBombKind(trick.type) || beats();
}

bool GameClient::IsCanUseJipaiqiTool() const {
    if (_toolIdVec.empty()) return false;
    const auto usable = _toolIsCanUseMap.find(_toolIdVec.front());
    return usable != _toolIsCanUseMap.end() && usable->second;
}

// Without a chair it asks about frameChair(). The counter is on if either the first listed tool or
// _jipaiqiId is marked for that chair.
bool GameClient::IsUseJipaiqi(std::optional<Chair> chair) const {
    const Chair who = chair.value_or(frameChair());
    if (!isChair(who)) return false;
    const auto& on = _toolStateMap[who];
    const auto isOn = [&](int toolId) {
        const auto found = on.find(toolId);
        return found != on.end() && found->second;
    };
    return (!_toolIdVec.empty() && isOn(_toolIdVec.front())) || isOn(_jipaiqiId);
}

// Called for every play; only the counter's owner keeps the record.
void GameClient::CalLeftCards(CardSpan cards, Chair chair) {
    // IsUseJipaiqi gets no chair on purpose of the check: it concerns whoever keeps the counter,
    // while the argument is the chair that played.
    if (!isChair(chair) || !IsCanUseJipaiqiTool() || !IsUseJipaiqi()) return;
    _userAllOutCards[chair].insert(_userAllOutCards[chair].end(), cards.begin(), cards.end());
}

CardList GameClient::GetUserAllOutCards(Chair chair) const { return at(_userAllOutCards, chair); }

void GameClient::sendInit() {
    ByteArchive body;
    body.WriteUInt8(MOBILE_PROTO_GAME_VER_0);
    SendFrameInit(ClientPacket{FRAME_INIT_OPCODE, body.bytes()});
}

void GameClient::sendReady() { SendGetReady(); }

void GameClient::send(const ClientMessage& message) {
    auto [opcode, body] = protocol::encode(message);
    SendGamePacket(ClientPacket{opcode, std::move(body)});
}

bool GameClient::isMyTurn() const {
    // The scene is checked as well, because _curChairId still names a chair after a game has
    // ended.
    return isChair(_myChairID) && _myChairID == _curChairId && GetGameScene() != GAME_SCENE_FREE;
}

// The positions are those of the hand as the dealer holds it, which it keeps in step with the client's.
void GameClient::SendOutCard(CardType type, int key, int line, CardSpan cards) {
    // isMyTurn comes first, since it proves that _myChairID is a valid index for the rank.
    if (!isMyTurn() || _userRank[_myChairID] != USER_RANK_STATES_NULL) return;
    // Equal cards get different positions: in a hand of 5, 7, 7, the two sevens are sent as 1 and
    // 2.
    send(request::OutCard{{type, key, line}, findPositions(_handCards[_myChairID], cards)});
}

void GameClient::SendPass() {
    // The leader has nothing to pass on, so a pass needs a chair that holds the trick.
    if (isMyTurn() && isChair(_turnWinChairId)) send(request::Pass{});
}

void GameClient::SendTuoGuan(bool on) {
    if (GetGameScene() != GAME_SCENE_FREE) send(request::TuoGuan{on});
}

void GameClient::SendShortMsg(int messageId) { send(request::ShortMsg{messageId}); }
void GameClient::SendKickPlayer(Chair chair) { send(request::KickPlayer{chair}); }
void GameClient::SendUseTool(int toolId, int count) { send(request::UseTool{toolId, count}); }
void GameClient::SendXIPAI(int value) { send(request::XiPai{value}); }
void GameClient::SendDoubleTimes(DoubleChoice choice) { send(request::DoubleTimes{choice}); }
void GameClient::SendDianZan(int value) { send(request::DianZan{value}); }
void GameClient::SendForbidTalk(Chair chair) { send(request::ForbidTalk{chair}); }

}  // namespace qx::game
