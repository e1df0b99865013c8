// The one road by which the lobby takes money: creates the server's order for a package, hands it to a payment
// plug-in, keeps it on disk until it is settled, and sends the result as EVENT_IAP_PLUGIN_CALL_BACK.
#pragma once

#include "base/Clock.h"
#include "base/Singleton.h"
#include "hall/config/PayOrder.h"
#include "hall/config/RechargeItem.h"
#include "host/channel/PayPlugin.h"

namespace qx {

struct MApiOutput;
struct QxApiResult;

// Whether the last payment result came from handing a pending order over again, for the whole run.
struct ReplacedOrderRecord {
    bool replaceOrder = false;
};

class PayEventMgr : public Owner {
public:
    using PageCallback = Callback<void(const std::string& url, const std::string& orderNo)>;

    static ReplacedOrderRecord& replaced();

    // Delivers results on the lobby's tick.
    PayEventMgr();

    // Takes the channel's payment plug-ins, less the black-listed ones.
    void loadIAPPlugins();
    const std::vector<PayPlugin*>& getIAPPlugins() const { return _plugins; }
    int getIAPCount() const { return static_cast<int>(_plugins.size()); }

    // These three do nothing without a plug-in.
    void payInPlugin(const RechargeItem& item, PayPlugin* plugin);
    // Creates an order that is paid on a page with a QR code.
    void payInWeb(const RechargeItem& item, PayPlugin* plugin, PageCallback onPage);
    // Hands the pending order to the plug-in again.
    void replaceOrder(PayPlugin* plugin);

    // The lobby tick: delivers the results that the plug-ins have reported since the last one.
    void update(double dt);

private:
    // An order that a plug-in has been given.
    struct Order {
        int rechargeId = 0;
        PayPlugin* plugin = nullptr;
        PayOrder info;
        UnixTime startTime = 0;
    };
    struct Result {
        Order order;
        PayResultCode code;
        PayMessage message;
    };

    void beginPayment(PayPlugin& plugin);
    void createOrder(const RechargeItem& item, PayPlugin* plugin);
    void createFormOrder(const RechargeItem& item, PayPlugin* plugin);
    void handOver(const Order& order, PayPlugin::ResultCallback onResult);
    void explainRefusal(const MApiOutput& answer);
    void explainRefusal(const QxApiResult& answer);
    void askForRealName();
    void abandonOrder(std::string_view toast = {});
    void requestWebPage(const RechargeItem& item, const std::string& channel, const std::string& orderNo,
                        PageCallback onPage);
    void tryQueryOrder(Callback<void(bool paid)> done, const std::string& orderNo);
    void payInPluginCallBack(const Result& result);
    bool paysInAppStore() const;

    std::vector<PayPlugin*> _plugins;  // the channel's, which outlive the lobby
    std::string _payingPluginName;
    std::vector<Result> _results;
};

inline Singleton<PayEventMgr> thePayEventMgr;

}  // namespace qx
