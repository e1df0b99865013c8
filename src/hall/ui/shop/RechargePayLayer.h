// The choice of how to pay one package when several payment plug-ins can: a button for each, the one with extra
// rewards marked; or, where web pay is switched on, the order's payment page with its code to scan, whose order is
// asked after when the dialog closes.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/config/RechargeItem.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class ListView;
class PayPlugin;
class WebView;

class RechargePayLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RechargePayLayer";
    static constexpr const char* PLAIN_LAYOUT = "ui/recharge_pay_ui.csb";
    static constexpr const char* WEB_LAYOUT = "ui/recharge_pay_web_ui.csb";
    static constexpr float WEB_TOP_ALONE = 100;  // the web page's top edge below the frame's, with no payment buttons
    static constexpr int PAID = 2;
    static constexpr int DELIVERED = 3;

    // The tip package is what the VC of the package will then buy.
    explicit RechargePayLayer(RechargeItem package, std::optional<RechargeItem> tipPackage = {})
        : _package(std::move(package)), _tipPackage(std::move(tipPackage)) {}

    void onClose() override;

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(child("pay_bg")); }
    void onExit() override;

    bool isWeb() const;
    void initPlain();
    void initWeb();
    void raiseWebPage();
    void addPlainButton(int index, PayPlugin& plugin);
    void fitList(int buttons);
    void order(PayPlugin* plugin, const PayGiveExEntry* extra);
    void webOrder(int index);
    void close();

    RechargeItem _package;
    std::optional<RechargeItem> _tipPackage;
    ListView* _list = nullptr;
    std::optional<LayoutTemplate> _button;
    WebView* _web = nullptr;
    PayPlugin* _webPlugin = nullptr;
    std::string _orderNo;
    bool _closing = false;
};

}  // namespace qx
