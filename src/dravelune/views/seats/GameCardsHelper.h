// The paid card counter at the table: once switched on for a hand it shows, for every rank, how many cards are
// neither in my hand nor played yet by the others.
#pragma once

#include "dravelune/models/core/rules/Card.h"
#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx::game {

// The counts by card logic value, 3 to 17.
class CardCounts {
public:
    CardCounts() { initWithData(); }
    void initWithData();
    void subtract(const CardList& cards);
    int operator[](int logicValue) const { return _counts.at(logicValue); }

private:
    std::array<int, Card::LOGIC_SLOTS> _counts{};
};

class GameCardsHelper : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/GameCardsHelperUINode.csb";
    static constexpr int JIPAIQI_ID = 2009;
    static constexpr int SINGLE_USE_ID = 2003;
    static constexpr int UI_Z = 999;
    // From the holder node that the card table lays out.
    static constexpr Vec2 UI_OFFSET{230, 35};

    GameCardsHelper() : QxBaseNode(RESOURCE_FILENAME) {}

    static int getJiPaiQiCount(std::optional<int> itemId = {});
    static int getCanUseJiPaiQiID();
    const CardCounts& counts() const { return m_CardsCount; }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void onGameEventFrameInitComplete();
    void onGameEventGamePlay();
    void onGameEventGameEnd();
    void eventUseTools();
    void onGameEventUseResult(const ToolUseResult& result);
    void onEventBuyTools();
    void changeJiPaiQiUIStatus(bool showCounts);
    void sendUse();
    void onEventSendOutCard(ViewSeat view, const CardList& cards);
    void onEventUserLeft();
    void updataCardsCountWithUsercomplete();
    void updataCardCount();
    void updataToolsCount();
    void updataLimittingWidth();
    bool getEnoughMoney() const;
    void freeStauts();
    void playStauts(bool force);
    void isUsingStauts();
    void isNotUsingStauts();
    void tip(int code);

    CardCounts m_CardsCount;  // by logic value, whether or not the counter is on
    bool _on = false;
    // The counter id of the use request in flight: its answer is known by it.
    std::optional<int> _sentToolId;
};

}  // namespace qx::game
