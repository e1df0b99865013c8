// The month card dialog: the player's card with its days left and today's return to receive, the legacy card first
// and the mall's cards after it; or, without a card, the shop of the cards for sale, bought for VC with a top-up
// first where it is short.
#pragma once

#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "host/WaitingLayer.h"
#include "plugin/qxPluginMonthCard/MonthCardModule.h"

namespace qx {

struct QxApiResult;

class MonthCardLayer : public DialogBase, public EnterNamed {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginMonthCard/res/ui/monthcard_layer.csb";
    // The pop-up item that a queue row of the plug-in opens the dialog under.
    static constexpr const char* POP_UP_EVENT = "MonthCard";

    MonthCardLayer() : DialogBase(LAYOUT) {}
    void setEnterName(std::string enterName) override;
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void handleMonthCardState(bool ok, const QxApiResult& answer);
    void handleMonthCardListCallBack(bool ok, const MApiOutput& output);
    void showMonthCardRechargePanel();
    void showReceivePanel(const std::string& picture, int days, bool takenToday);
    void onMonthCardItemClick(const MonthCardEntry& entry);
    void onBought(const MApiOutput& output);
    void onReceiveMonthCardClick();
    void handleMonthCardReceive(bool ok, const QxApiResult& answer);
    void handleMonthCardRewardCallBack(bool ok, const MApiOutput& output);
    void handleReceiveReward();
    void markReceivedToday();

    std::vector<MonthCardEntry> _cfg;
    bool _hasMonthCardOld = false;
    std::optional<MonthCardEntry> _monthCardItem;
    std::string _enterName;
    LayoutTemplate _itemListModule;
    // Only this dialog's own top-up buys the card, and the card chosen at the tap.
    VcMallPurchase _purchase{{.bought = {this, [this](const VcOffer&, const MApiOutput& output) { onBought(output); }},
                              .requesting = {this, [](bool running) { WaitingLayer::show(running); }}},
                             {.logsPackAnalytics = true, .toastsPayResults = true}};
};

}  // namespace qx
