// One item of the shop with its description, a count from 1 to 99 and its prices: bought through the lobby server,
// or from the mall where the item has a mall id, and leading to the shop's page of a currency that is short.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"
#include "host/Items.h"

namespace qx {

class WaitingLayer;

class PropDetailsLayer : public DialogBase {
public:
    static constexpr const char* NAME = "PropDetailsLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/props_details_layer.csb";
    static constexpr int MIN_COUNT = 1;
    static constexpr int MAX_COUNT = 99;
    static constexpr int OVERLAY_ZORDER = 10;
    static constexpr Color SHORT_COLOR{255, 0, 0};  // more than the balance
    static constexpr Color PRICE_COLOR{162, 90, 44};

    explicit PropDetailsLayer(ItemPrototype item) : DialogBase(RESOURCE_FILENAME), _itemInfo(std::move(item)) {}

    int count() const { return _count; }
    void onClose() override { dismiss(); }

    // Opens the shop at the wealth or the VC page: an open shop switches to it, otherwise a new one opens.
    static void showRechargeSceneWithWealth();
    static void showRechargeSceneWithVC();

private:
    enum class PayButton { VC, Wealth };

    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void showPreview();
    void setCount(int count);
    void updatePrices();
    void buy(PayButton button);
    void sendMallPurchase(std::string_view payType);
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);
    void handlePurchaseResult(BuyItemResult result);
    void showReward();
    void setBusy(bool busy);
    // A shortage that leads to the shop: the box, and the dialog closes after either answer.
    void offerShop(const char* text, void (*open)());

    ItemPrototype _itemInfo;
    int _count = MIN_COUNT;
    RequestId _mallRequestId = RequestId::None;
    WaitingLayer* _waitingLayer = nullptr;
};

}  // namespace qx
