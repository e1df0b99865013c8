// The shop's three currency pages: wealth and happy beans bought with VC through the mall (topping the VC up for
// money first when it is short), and VC bought for money through a payment plug-in or the pay-channel chooser.
// The compact shop of the table shows the wealth and happy-bean pages in a smaller form that asks the mall for its
// own first-buy bonus.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/shop/RechargeConfirmLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "host/channel/PayPlugin.h"

#include <optional>

namespace qx {

class ScrollView;

class RechargeCurrencyPanel : public QxBaseLayer {
public:
    enum class Kind { Wealth, HappyBeans, VC };
    using TipCallback = Callback<void(int bonusCells)>;

    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_list_panel.csb";
    static constexpr const char* IN_GAME_FILENAME = "ui/ui_3/recharge/game_recharge_list_panel.csb";
    // The compact pages leave a gap of this part of a cell's height between rows.
    static constexpr float IN_GAME_ROW_GAP_PART = 11;
    static constexpr float NARROW_WIDTH = 1150;
    static constexpr int COLUMNS = 4;
    static constexpr int NARROW_COLUMNS = 3;
    static constexpr float ROW_GAP = 50;
    static constexpr int CHOOSER_ZORDER = 4;

    // The VC page has no bonus: it takes no table and no tip.
    RechargeCurrencyPanel(Kind kind, Size size, MallBonusTable* bonus = nullptr, TipCallback tip = {});
    // The compact page of the table's shop, wealth or happy beans.
    struct InGame {};
    RechargeCurrencyPanel(InGame, Kind kind, Size size);

    // Takes the table anew and redraws the bonus labels.
    void updatExtraLabel(const MallBonusTable& bonus);

    // The bonus label's words: the per cent that the first gift of the page's currency adds to the package's worth.
    static std::string bonusText(double percent);
    static int columnsFor(float screenWidth) { return screenWidth <= NARROW_WIDTH ? NARROW_COLUMNS : COLUMNS; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    const RechargeList& packages() const;
    int bonusGiftType() const;
    void loadItemInfo();
    void fillCell(Node* cell, const RechargeItem& package, int position);
    void fitShelves();
    // Shows or hides the cell's label; true when shown.
    bool showBonus(Node* cell, const RechargeItem& package);
    void redrawBonus();
    void onRechargeBtnClick(const RechargeItem& package);
    void excharge(const RechargeItem& package);
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);
    void onUpdateMallItems(bool ok, const MApiOutput& output);
    void recharge(const RechargeItem& package);
    void rechargeVc(const RechargeItem& package);
    void showPayBox(const RechargeItem& package);
    void confirm(RechargeConfirmLayer::Box box, RechargeConfirmLayer::Words words, std::function<void()> onOk);
    Node* boxParent();
    void closeBoxes();
    void openChooser(const RechargeItem& package);
    void onUserUpdate();
    void onIAPPluginCallback(PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                             std::optional<int> rechargeId);

    Kind _kind;
    Size _size;
    bool _inGame = false;
    MallBonusTable* _bonus;  // the shop's own, which the page lowers after a purchase
    MallBonusTable _noBonus;
    TipCallback _tip;
    std::optional<RechargeItem> _target;  // waits to be bought with VC once the top-up has arrived
    std::optional<RechargeItem> _paying;  // the VC page's package being paid
    bool _payingFlag = false;
    RequestId _requestId = RequestId::None;
    Weak<Node> _chooser;
    Weak<Node> _box;
    int _columns = COLUMNS;
    ScrollView* _grid = nullptr;
    std::optional<LayoutTemplate> _cellTemplate;
};

}  // namespace qx
