// The prize counter: prizes bought with award tickets, the player's prizes to claim and his shipping records, each
// tab fetched page after page until the whole list is on screen; and the road from a prize to its exchange.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/prize/PrizeRecords.h"

namespace qx {

class ListView;
class Stack;
struct MApiOutput;
enum class RequestId : int;
enum class ExchangePage;

class ExchangeLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/exchange_ui.csb";
    static constexpr int PAGE_SIZE = 20;
    // The panel keeps this much room beside it, or shrinks to keep it.
    static constexpr float SIDE_ROOM = 90;

    ExchangeLayer() : DialogBase(RESOURCE_FILENAME) { setName("ExchangeLayer"); }

    void showWithAward() { _firstTab = Tab::Award; }
    void showWithPrize() { _firstTab = Tab::Prize; }
    void showWithRecord() { _firstTab = Tab::Record; }
    void showPage(ExchangePage page);
    void onClose() override;

private:
    enum class Tab { Award, Prize, Record };
    static constexpr int TAB_COUNT = 3;

    // Each tab pages on its own: the request that it awaits, and what it has of how many.
    struct Paging {
        RequestId request{};
        int total = 0;
        int current = 0;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

    void openTab(Tab tab);
    RequestId requestPage(Tab tab, int page);
    void onPage(Tab tab, bool ok, const MApiOutput& output, RequestId request, int page);
    void addEntries(Tab tab, const Json& list);
    Node* makeAward(const TicketPrize& prize, const AwardEntry& award);
    Node* makePrize(const PrizeInstance& prize);
    Node* makeRecord(const ShipLogEntry& entry, int row);
    void relayout(Tab tab);
    void stripeRecordRoom();

    void openAwardDetail(const TicketPrize& prize);
    void runExchangeRoad(std::optional<int> prizeId);
    void confirmExchange(int prizeId, const std::string& question);
    void sendExchange(int prizeId);
    void onExchanged(bool ok, const MApiOutput& output, RequestId request);
    void busy(bool shown);
    void showTickets();

    Tab _firstTab = Tab::Award;
    Tab _shown = Tab::Award;
    Paging _paging[TAB_COUNT];
    Stack* _grids[2] = {};
    ListView* _lists[TAB_COUNT] = {};
    LayoutTemplate _awardItem;
    LayoutTemplate _prizeItem;
    LayoutTemplate _recordItem;
    bool _busy = false;

    // The award prize last opened, and the id last confirmed or sent to the mobile binding.
    std::int64_t _awardPrice = 0;
    std::string _awardName;
    PrizeType _awardType = PrizeType::Goods;
    std::optional<int> _awardId;
    RequestId _awardRequest{};
};

}  // namespace qx
