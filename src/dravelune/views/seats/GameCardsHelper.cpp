#include "dravelune/views/seats/GameCardsHelper.h"

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

constexpr int FULL_RANK = 8;
constexpr int FULL_JOKER = 2;
constexpr int NOT_IN_PLAY = 3;
constexpr int NOT_PLAYING_SCENE = 7;
constexpr int ALREADY_ON = 5;
constexpr int DEALING = 8;
constexpr int BOUGHT = 9;
constexpr int MAX_VIP_LEVEL = 10;
constexpr float COVER_WIDTHS[] = {0, 330, 300, 270, 240, 210};

GameData* table() { return theGameData.get(); }
GameClient* client() { return table() ? table()->getClient() : nullptr; }

std::optional<Money> priceOf(int itemId) {
    const ItemPrototype* prototype = theObjectMgr ? theObjectMgr->FindItemPrototype(itemId) : nullptr;
    return prototype ? std::optional(prototype->price) : std::nullopt;
}

Chair myChair() {
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    return me ? me->GetChairId() : GameShare::INVALID_CHAIR_ID;
}

}  // namespace

// Each rank starts at 8 and each joker at 2, as in two decks. Slots below 3 stay 0, because logic
// values start at 3 here.
void CardCounts::initWithData() {
    _counts.fill(0);
    for (int value = 3; value <= Card::LOGIC_BIG_JOKER; ++value)
        _counts[value] = value >= Card::LOGIC_SMALL_JOKER ? FULL_JOKER : FULL_RANK;
}

// Takes one off per card, so two cards of value 10 bring 8 down to 6; values outside the range are
// skipped. There is no floor at 0, so the same cards must not be passed twice in a hand.
void CardCounts::subtract(const CardList& cards) {
    for (const CardByte card : cards)
        if (const int value = Card::logicValue(card); value >= 3 && value <= Card::LOGIC_BIG_JOKER) --_counts[value];
}

// Without an id it asks getCanUseJiPaiQiID, which calls back with an explicit one, so the two
// don't recurse without end.
int GameCardsHelper::getJiPaiQiCount(std::optional<int> itemId) {
    if (!theMyself) return 0;
    const auto& items = theMyself->GetItemMap();
    const auto found = items.find(itemId ? *itemId : getCanUseJiPaiQiID());
    return found == items.end() ? 0 : found->second.count;
}

// A held JIPAIQI_ID goes first; otherwise the client names the tool, and JIPAIQI_ID is again the
// answer when there is no client.
int GameCardsHelper::getCanUseJiPaiQiID() {
    if (getJiPaiQiCount(JIPAIQI_ID) > 0) return JIPAIQI_ID;
    const GameClient* frame = client();
    return frame ? frame->getJipaiqiId() : JIPAIQI_ID;
}

void GameCardsHelper::onMemberAsigned() {
    _rootNode->setZOrder(UI_Z);
    _rootNode->setPosition(UI_OFFSET);
    freeStauts();
    setShown("cardHelp_btn", false);
    setShown("textureCount_bg", false);
    updataCardCount();
}

void GameCardsHelper::onLinkBtnCallBack() {
    for (const char* name : {"cardHelp_btn", "textureCount_bg"})
        child<Widget>(name)->onClick({this, [this] { changeJiPaiQiUIStatus(!child("textureCount_bg")->isVisible()); }});
}

void GameCardsHelper::registEvent() {
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] { onGameEventFrameInitComplete(); });
    addEvent(GameEvents::EVENT_SEND_CARDS_END, this, [this] { onGameEventGamePlay(); });
    addEvent(GameEvents::GAME_EVENT_OUT_CARD, this,
             [this](ViewSeat view, CardType, const CardList& cards, bool, bool) { onEventSendOutCard(view, cards); });
    addEvent(GameEvents::EVENT_USE_TOOLS, this, [this] { eventUseTools(); });
    addEvent(GameEvents::EVENT_USE_TOOL_RESULT, this,
             [this](const ToolUseResult& result) { onGameEventUseResult(result); });
    addEvent(GameEvents::E_EVENT_BUY_ITEM, this, [this] { onEventBuyTools(); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) { onGameEventGameEnd(); });
    addEvent(GameEvents::EVENT_SHOW_START, this, [this] { onEventUserLeft(); });
}

// My own plays changed nothing: my hand was taken off whole at the first lead.
void GameCardsHelper::onEventSendOutCard(ViewSeat view, const CardList& cards) {
    if (view == MY_VIEW) return;
    m_CardsCount.subtract(cards);
    updataCardCount();
}

// Bound to EVENT_SHOW_START in registEvent; it hides the helper but leaves the counts and _on as
// they are.
void GameCardsHelper::onEventUserLeft() { freeStauts(); }

void GameCardsHelper::tip(int code) {
    if (!theGameConfigMgr) return;
    // A code with no text stays silent, so callers may pass a result without checking that it has
    // words.
    if (const std::string words = theGameConfigMgr->text("CARD_HELP_USE_FAILED", code); !words.empty())
        postEvent(GameEvents::EVENT_SHOW_TIP, words);
}

// The counts of a running hand come from the snapshot, so that a rejoin counts nothing twice.
void GameCardsHelper::updataCardsCountWithUsercomplete() {
    GameData* data = table();
    const GameClient* frame = client();
    if (!data || !frame) return;
    m_CardsCount.initWithData();
    m_CardsCount.subtract(data->getMyHandCard());
    for (Chair chair : ALL_CHAIRS) m_CardsCount.subtract(frame->GetUserAllOutCards(chair));
    updataCardCount();
}

void GameCardsHelper::updataCardCount() {
    for (int value = 3; value <= Card::LOGIC_BIG_JOKER; ++value)
        setText(format("Card_{}", value), format("{}", m_CardsCount[value]));
}

void GameCardsHelper::onGameEventFrameInitComplete() {
    freeStauts();
    updataToolsCount();
    const GameClient* frame = client();
    if (!frame || frame->GetGameScene() != GameShare::GAME_SCENE_PLAYING) return;
    // Recounted whether or not the counter is on, so that one switched on later starts right.
    updataCardsCountWithUsercomplete();
    if (!frame->IsCanUseJipaiqiTool()) return;
    _on = frame->IsUseJipaiqi(myChair());
    if (!_on) return isNotUsingStauts();
    // Forced, since a counter already in use must show whatever my money is. isUsingStauts has to
    // follow, as playStauts hides the counts and shows the button.
    playStauts(true);
    isUsingStauts();
}

void GameCardsHelper::onGameEventGamePlay() {
    // Comes before the checks below, so that the counts are right even where the table offers no
    // counter and one is switched on later.
    if (GameData* data = table()) m_CardsCount.subtract(data->getMyHandCard());
    updataCardCount();
    const GameClient* frame = client();
    if (!frame || !frame->IsCanUseJipaiqiTool()) return;
    playStauts(false);
    updataToolsCount();
}

void GameCardsHelper::onGameEventGameEnd() {
    m_CardsCount.initWithData();
    updataCardCount();
    // This may make the root visible again, so freeStauts must come after it.
    isNotUsingStauts();
    freeStauts();
    _on = false;
    _sentToolId.reset();
}

void GameCardsHelper::sendUse() {
    // Stored because the usable id can change once the last held tool is spent, and the result has
    // to be matched with what was sent.
    _sentToolId = getCanUseJiPaiQiID();
    if (GameData* data = table()) data->sendUseTool(*_sentToolId, 1);
}

void GameCardsHelper::eventUseTools() {
    GameData* data = table();
    const GameClient* frame = client();
    if (!data || !frame || !frame->GetTable()) return;
    const AristocratInfo vip = data->getMyAristocraticInfo();
    // Where the table offers no counter, a VIP with a level above 0 that isn't frozen may still go
    // on.
    if (!frame->IsCanUseJipaiqiTool() && (vip.isFrozen || vip.level == 0)) return;
    if (getJiPaiQiCount() == 0) return data->sendBuyItem(JIPAIQI_ID, 1, false);
    // The checks run from weakest to strongest and the last that holds wins: outside the playing
    // scene while cards are being dealt, 7 is overwritten by 8.
    int code = 0;
    const GameUser* me = data->getMyself();
    if (!me || !me->InPlay()) code = NOT_IN_PLAY;
    if (frame->GetGameScene() != GameShare::GAME_SCENE_PLAYING) code = NOT_PLAYING_SCENE;
    if (frame->IsUseJipaiqi(myChair())) code = ALREADY_ON;
    if (data->getIsPlaySendCardsAni()) code = DEALING;
    if (code != 0) return tip(code);
    sendUse();
}

void GameCardsHelper::changeJiPaiQiUIStatus(bool showCounts) {
    // While the counter is off, a click on the button is a request to use the tool, and the panel
    // waits for the result.
    if (!_on) return sendUse();
    setShown("textureCount_bg", showCounts);
    setShown("cardHelp_btn", !showCounts);
    updataLimittingWidth();
}

void GameCardsHelper::onGameEventUseResult(const ToolUseResult& result) {
    // Results for other chairs, for other tools or with no request pending are ignored.
    if (!_sentToolId || result.toolId != *_sentToolId || result.chair != myChair()) return;
    _sentToolId.reset();
    tip(result.result);
    if (result.result == USE_TOOL_SUCCESS) {
        // Must be set before changeJiPaiQiUIStatus, which would otherwise send a second use.
        _on = true;
        // Shows the price box again, so isUsingStauts has to come after it to hide the box.
        updataToolsCount();
        isUsingStauts();
        changeJiPaiQiUIStatus(true);
    }
    updataCardCount();
}

void GameCardsHelper::onEventBuyTools() {
    updataToolsCount();
    GameData* data = table();
    if (!data) return;
    if (data->getIsPlaySendCardsAni()) return tip(DEALING);
    const std::optional<int> bought = data->getBuyItemId();
    if (bought == JIPAIQI_ID || bought == SINGLE_USE_ID) tip(BOUGHT);
}

void GameCardsHelper::updataToolsCount() {
    if (const std::optional<Money> price = priceOf(getCanUseJiPaiQiID())) setText("Text_price", format("{}", *price));
    const int held = getJiPaiQiCount();
    setText("Text_count", format("{}", held));
    setShown("cardPriceBg", true);
    setShown("Text_count", held > 0);
    setShown("coin", held <= 0);
}

// Works just where the table offers no counter. The cover follows the panel's visibility, so
// callers set that first.
void GameCardsHelper::updataLimittingWidth() {
    const GameClient* frame = client();
    if (!frame || frame->IsCanUseJipaiqiTool() || !table()) return;
    int level = table()->getMyAristocraticInfo().level;
    if (level > MAX_VIP_LEVEL) level = 0;
    setShown("limittingNode", child("textureCount_bg")->isVisible());
    if (level <= 0) return;
    Node* cover = child("limitting_img");
    // Level 2 gives 300, and levels 5 to 10 share the last width, 210. A level above 10 was turned
    // into 0 and has returned already, with the cover's width untouched.
    const float width = COVER_WIDTHS[std::min<int>(level, std::size(COVER_WIDTHS) - 1)];
    cover->setContentSize({width, cover->contentSize().height});
}

// A held tool is enough by itself. Otherwise wealth must exceed the sum: a minimum of 1000 and a
// price of 200 fail at 1200 and pass at 1201. An unknown price counts as 0.
bool GameCardsHelper::getEnoughMoney() const {
    const GameClient* frame = client();
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    if (!frame || !frame->IsCanUseJipaiqiTool() || !me || !frame->GetTable()) return false;
    if (getJiPaiQiCount() > 0) return true;
    return table()->getRoomMinScore() + priceOf(getCanUseJiPaiQiID()).value_or(0) < me->GetWealth();
}

void GameCardsHelper::freeStauts() {
    _rootNode->setVisible(false);
    setShown("limittingNode", false);
}

// Without force, a player who can't pay sees no change, so a hidden helper stays hidden.
void GameCardsHelper::playStauts(bool force) {
    if (!force && !getEnoughMoney()) return;
    _rootNode->setVisible(true);
    setShown("cardHelp_btn", true);
    setShown("textureCount_bg", false);
    setShown("limittingNode", false);
}

// Also where the table offers no counter and a VIP switched it on from his card, which never showed the button.
void GameCardsHelper::isUsingStauts() {
    _rootNode->setVisible(true);
    setShown("textureCount_bg", true);
    setShown("cardHelp_btn", false);
    setShown("cardPriceBg", false);
    updataLimittingWidth();
}

void GameCardsHelper::isNotUsingStauts() {
    if (!getEnoughMoney()) return;
    _rootNode->setVisible(true);
    setShown("cardHelp_btn", true);
}

}  // namespace qx::game
