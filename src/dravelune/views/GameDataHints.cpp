// The local player's hints, the sorted hand, and the table state's small queries and senders.
#include "base/Log.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/TableHints.h"
#include "dravelune/views/TableServices.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallRecords.h"
#include "hall/config/Helpers.h"
#include "hall/core/AppAds.h"
#include "host/ObjectMgr.h"
#include "host/room/GameRoom.h"

#include <algorithm>

namespace qx::game {

namespace {
constexpr int MAX_ARISTOCRAT_LEVEL = 10;
// Compared with a strict greater-than, so level 2 is the lowest that passes and level 1 does not.
constexpr int PRIVILEGED_LEVEL = 1;
}  // namespace

// The size comes from getTurnWinCards, so it is 0 while no chair holds the trick. Without a client
// the whole trick is empty.
Trick GameData::currentTrick() const {
    if (!_client) return {};
    return Trick{{_client->GetTurnWinCardType(), _client->GetTurnWinKeyCard(), _client->GetTurnWinBombLine()},
                 static_cast<int>(getTurnWinCards().size())};
}

// Rebuilds the list that getTipCards walks through and isAllShowHand measures. Clearing comes
// before the client check, so hints from an earlier turn never outlive a call made without a
// client. The order is arranged groups, then loose cards, then the whole hand, with bombs moved
// behind the rest at the end.
void GameData::getHintCards() {
    _tipResult.clear();
    _tipCurIndex = 0;
    if (!_client) return;
    const GameLogic& logic = _client->GetGameLogic();
    const Trick trick = currentTrick();
    const CardList hand = getMyHandCard();
    CardGroups groups;
    // Without the arranging manager there are no groups, and the whole hand counts as loose.
    CardList loose = hand;
    if (theCardClearUpManage) {
        groups = TableHints::groupHints(theCardClearUpManage->getNeatenCardClassify(), hand, trick, logic);
        // Only cards still in the hand count as loose.
        loose.clear();
        // Copies are counted, since the same card byte may occur more than once. If the hand holds
        // one copy of a card and the manager lists two, the first passes as 1 > 0 and the second
        // is dropped as 1 > 1 fails.
        for (CardByte card : theCardClearUpManage->getNoNeatenCard())
            if (std::count(hand.begin(), hand.end(), card) > std::count(loose.begin(), loose.end(), card))
                loose.push_back(card);
    }
    const CardGroups fromLoose = logic.TipOutCard(loose, trick);
    CardGroups fromHand = logic.TipOutCard(hand, trick);
    // The whole-hand search can find the same plays again, so fromHand is trimmed against both
    // other lists before they are joined. Otherwise the player would step through the same hint
    // twice.
    TableHints::removeRepete(fromLoose, fromHand);
    TableHints::removeRepete(groups, fromHand);
    CardGroups combined = groups;
    combined.insert(combined.end(), fromLoose.begin(), fromLoose.end());
    combined.insert(combined.end(), fromHand.begin(), fromHand.end());
    _tipResult = std::move(combined);
    TableHints::moveBombsLast(_tipResult, logic);
}

// Searches afresh from the current hand and trick, so it neither needs getHintCards to have run
// nor disturbs the hint being shown.
bool GameData::getIsHaveResult() const {
    return _client && !_client->GetGameLogic().TipOutCard(getMyHandCard(), currentTrick()).empty();
}

CardList GameData::getTipCards() {
    if (_tipResult.empty()) return {};
    // The index is one-based, with 0 meaning that nothing has been shown yet. With three hints it
    // runs 1, 2, 3 and then 1 again, as 3 % 3 + 1 = 1. The empty check above also keeps the modulo
    // from dividing by zero.
    _tipCurIndex = _tipCurIndex % static_cast<int>(_tipResult.size()) + 1;
    return _tipResult[static_cast<std::size_t>(_tipCurIndex - 1)];
}

// Can be true only when no chair holds the trick, so the player is leading. It reads _tipResult,
// so getHintCards must have run for the present hand. The longest hint must use up the mover's
// full card count, and the hand must also form a valid type as a whole.
bool GameData::isAllShowHand() const {
    if (!_client || _tipResult.empty() || isChair(_client->GetTurnWinChairId())) return false;
    std::size_t longest = 0;
    for (const CardList& hint : _tipResult) longest = std::max(longest, hint.size());
    const CardList hand = getMyHandCard();
    const Chair mover = _client->GetCurChairId();
    return static_cast<int>(longest) == _client->GetUserHandCardsCount(mover) &&
           _client->GetGameLogic().GetCardType(hand, _client->GetTurnWinCardType());
}

HandCards GameData::sortCards(CardSpan cards) const {
    // A default GameLogic stands in when there is no client, so sorting still works.
    const GameLogic logic = _client ? _client->GetGameLogic() : GameLogic{};
    switch (_sortType) {
    case SORT_STACK: return logic.sortCardByStack(cards);
    case SORT_COUNT: return logic.SortCardsByCount(cards);
    default: return logic.SortCardList(cards);
    }
}

// Keeps the sorted hand twice: as the displayed hand, and as the reference order in which
// sortHandCardWitoutClearUp looks up group positions. Both must be set together.
void GameData::sortHandCard() {
    _handCardsWithoutClearUp = sortCards(getMyHandCard());
    _handCards[MY_VIEW] = _handCardsWithoutClearUp;
}

void GameData::changeSort() {
    // Steps through 1 to SORT_COUNT and wraps back to 1, so 0 never results from a change. The
    // choice is stored before the hand is sorted again.
    _sortType = _sortType % SORT_COUNT + 1;
    if (theGameConfigMgr) theGameConfigMgr->setUserCfg(SORT_TYPE_KEY, _sortType);
    sortHandCard();
}

const char* GameData::getCardSortType() const {
    switch (_sortType) {
    case SORT_STACK: return "Pile_arrange1";
    case SORT_COUNT: return "Numeric_arrange";
    default: return "Straight_arrange";
    }
}

CardList GameData::getMyHandCard() const {
    if (!_client) return {};
    // Until a valid own chair is known, the chair is worked out from the local player's view seat.
    const Chair chair = isChair(_myChairId) ? _myChairId : _client->viewToChair(MY_VIEW);
    return _client->GetUserHandCards(chair);
}

std::vector<int> GameData::sortHandCardWitoutClearUp(const CardGroups& groups) const {
    if (groups.empty()) return {};
    return TableHints::groupPositions(_handCardsWithoutClearUp, groups);
}

CardList GameData::getTurnWinCards() const {
    if (!_client) return {};
    const Chair winner = _client->GetTurnWinChairId();
    return isChair(winner) ? _client->GetUserOutCards(winner) : CardList{};
}

CardList GameData::getBaidaList() const {
    if (!_client) return {};
    switch (_client->GetPlayMode()) {
    case GameMode::HuoPin: return {Card::BIG_JOKER};
    case GameMode::QianBian: return {Card::BIG_JOKER, Card::SMALL_JOKER};
    case GameMode::LaiZi: {
        // The wild value carries no suit, so adding it to each suit's base gives the four cards of
        // that rank. With both jokers the list has six entries.
        const int wild = _client->GetBaiDaCard();
        return {static_cast<CardByte>(Card::COLOR_FANG_KUAI + wild),
                static_cast<CardByte>(Card::COLOR_MEI_HUA + wild),
                static_cast<CardByte>(Card::COLOR_HONG_TAO + wild),
                static_cast<CardByte>(Card::COLOR_HEI_TAO + wild),
                Card::BIG_JOKER,
                Card::SMALL_JOKER};
    }
    default: return {};
    }
}

// A required score or mode of 0 or less means there is no room to move up to. Wealth exactly equal
// to the required score is enough.
bool GameData::getCanLevelRoomState() const {
    const GameUser* me = getMyself();
    return _client && me && _client->getUpLevelRoomScore() > 0 && _client->getUpLevelRoomScore() <= me->GetWealth() &&
           _client->getUpLevelRoomMode() > 0;
}

bool GameData::isItemWealthQuota() const {
    const GameUser* me = getMyself();
    if (!_client || !me || _client->GetGameScene() == GameShare::GAME_SCENE_FREE || !me->InPlay()) return false;
    // Dividing by 100.0 keeps the fraction. With 50 percent of a start sum of 2000 the limit is
    // 1000: wealth of 999 is below it, 1000 is not.
    return static_cast<double>(me->GetWealth()) <
           _client->GetMaxUseMoneyPercent() / 100.0 * static_cast<double>(_client->GetStartMoney());
}

void GameData::sendUseTool(int toolId, int count) {
    if (_client) _client->SendUseTool(toolId, count);
}

void GameData::sendDouble(DoubleChoice choice) {
    if (_client) _client->SendDoubleTimes(choice);
}

void GameData::sendKickOutPlayer(Chair chair) {
    if (_client) _client->SendKickPlayer(chair);
}

void GameData::sendBuyItem(int itemId, int count, bool useAtOnce) {
    _buyItemId = itemId;
    // The version is compared once and the answer kept, even when it is false, because the test
    // asks whether a value is present and not whether it is true.
    if (!_buyTakesThird) _buyTakesThird = theScriptMgr && compareVersion("1.2.36", theScriptMgr->GetVersion());
    if (_client) _client->SendBuyItem(itemId, count, *_buyTakesThird && useAtOnce);
}

std::optional<std::string> GameData::getUserLable(std::string_view key) const {
    if (key.empty()) return {};
    const UserLabels& labels = GameClientLibUtil::getUserLabels();
    const auto found = labels.values.find(key);
    return found == labels.values.end() ? std::nullopt : std::optional(found->second);
}

void GameData::setKickOutInfo(UserId kicker, UserId kicked) {
    // Cleared first, so if either user can't be found no earlier kick's details remain.
    _kickOutInfo.reset();
    const auto [kickUser, kickView] = getGameUserById(kicker);
    const auto [kickedUser, kickedView] = getGameUserById(kicked);
    if (kickUser && kickedUser) _kickOutInfo = KickOutInfo{kicker, kicked, kickUser, kickView, kickedUser, kickedView};
}

void GameData::setkickResult(KickedOutTableReason reason) {
    // Stored before posting, because listeners run inside postEvent and may read the result at
    // once.
    _kickResult = reason;
    postEvent(GameEvents::EVENT_KICKOUT_BYSYSTEM, reason);
}

void GameData::setKickedOutRoom(KickedOutRoomReason reason, std::string message) {
    _kickedOutRoomReason = reason;
    _kickedOutRoomMessage = std::move(message);
}

AristocratInfo GameData::getUserAristocratic(Chair chair) const {
    if (!_client) return {};
    const ViewSeat view = _client->chairToViewReal(chair);
    if (!isView(view)) return {};
    AristocratInfo info = _aristocratInfo[view];
    // A level outside 0 to 10 becomes 0 and is not clamped: 11 gives 0, not 10. Only the local
    // copy changes, and its other fields stay as they were.
    if (info.level > MAX_ARISTOCRAT_LEVEL || info.level < 0) info.level = 0;
    return info;
}

bool GameData::isUseAristocraticPrivileged() const {
    const AristocratInfo mine = getMyAristocraticInfo();
    return mine.level > PRIVILEGED_LEVEL && !mine.isFrozen;
}

// Gives 0 both when the room can't be looked up and when it has no minimum, so callers can't tell
// these apart.
Money GameData::getRoomMinScore() const {
    if (!_roomSession || !theObjectMgr) return 0;
    const RoomInfo* room = theObjectMgr->GetRoom(_roomSession->GetId());
    return room ? room->GetMinScore() : 0;
}

bool GameData::isCanFreeAds() const {
    return _client && _client->GetGuangGaoSwitch() && AppAds::isSupportAd() && theConfigMgr &&
           theConfigMgr->isAdvertisingSuggest();
}

bool GameData::isAutoMatchTable() const {
    const RoomSession* session = _roomSession.get();
    const GameRoom* room = session ? session->GetGameRoom() : nullptr;
    // Both options must be set; one alone does not count as automatic matching.
    return room && room->HasRoomOption(ROOM_OPT_MATCH_TABLE_FOR_USER) && room->HasRoomOption(ROOM_OPT_SERVER_CTRL_SIT);
}

}  // namespace qx::game
