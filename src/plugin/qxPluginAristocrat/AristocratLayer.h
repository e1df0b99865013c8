// The VIP panel: how far the player is from the next level and what is left to pay, one page a level with its
// privileges and its discounted gift, bought for VC with a top-up first where it is short, and for a player who is
// no VIP yet a trial for watching a video.
#pragma once

#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "host/LobbyServer.h"
#include "host/UserRecords.h"
#include "host/channel/PayPlugin.h"
#include "plugin/qxPluginAristocrat/AristocratCfg.h"

#include <optional>
#include <vector>

namespace qx {

class PlazaQuest;
class ScrollView;

class AristocratLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginAristocrat/res/ui/aristocrat_layer.csb";

    // Why a discounted gift cannot be bought, in the order the check asks.
    enum class BuyCheck { CanBuy = 0, NotFit = 1, Frozen = 2, LevelTooLow = 3, NoneLeft = 4, VcShort = 5 };
    static BuyCheck isPreferGiftCanBuy(int pageLevel, const AristocratInfo& record, std::int64_t balance,
                                       std::int64_t price, const MallItemTimes* item);

    AristocratLayer() : DialogBase(LAYOUT) {}
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;

    AristocratInfo myRecord() const;
    void updateAristocratInfo(const AristocratInfo& record);
    void drawAristocratLvGiftInfo(int level);
    void drawGiftArea();
    void updateBuyState();
    int itemIdOf(const AristocratPreferentialGift& gift) const;
    const MallItemTimes* findItem(int mallItemId) const;

    void getPreferGiftInfo();
    void onMallItems(bool ok, const MApiOutput& output, const RequestInfo& info);
    void onMallItemTimes(const std::vector<MallItemTimes>& items);
    void confirmBuy();
    void buyPreferGift(int level);
    void onBought(int level);
    VcOffer offerOf(int level) const;
    void onBuyMall(BuyItemResult result, int mallItemId);
    void onVcUpdate();
    void setBuying(std::optional<int> level);

    void playTrialAd();
    void onQuestProgress(PlazaQuest* quest);
    void showTrialProgress();
    void recharge();

    int _myAristocratLevel = 0;
    int _curSelectLevel = 1;
    std::vector<MallItemTimes> _mallItems;
    RequestId _mallItemsRequestId = RequestId::None;
    bool _mallRoad = true;
    // The mall road's purchase with its top-up first; the level bought comes back as the offer's choice. The VC that a
    // top-up brings buys the gift only through the tap's check again, which tells a frozen VIP so.
    VcMallPurchase _purchase{
        {.bought = {this, [this](const VcOffer& offer, const MApiOutput&) { onBought(offer.choice); }},
         .requesting = {this, [this](bool) { updateBuyState(); }},
         .toppedUp = {this, [this](const VcOffer& offer) { buyPreferGift(offer.choice); }}},
        {.successText = PaySuccessText::ReplaceWhenFlagged}};
    // On the legacy road, the level whose gift waits for a top-up to land: the page shown at the tap.
    std::optional<int> _isBuyPreferGift;
    // On the legacy road, the level whose purchase is on its way; buy stays disabled until its answer.
    std::optional<int> _buyingLevel;
    ScrollView* _prerogatives = nullptr;
    ScrollView* _gifts = nullptr;
    LayoutTemplate _prerogativeExample;
    LayoutTemplate _giftExample;
};

}  // namespace qx
