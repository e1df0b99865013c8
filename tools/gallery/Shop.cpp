// The shop: each of its pages, the confirmations of a purchase, the scene preview and the item dialog.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/config/ConfigMgr.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/routes/UserCentreRoutes.h"

namespace qx::gallery {

namespace {

// There is no newline after the last step, so an entry that adds steps must begin its own text
// with one; without it "wait 1" and "url" would join into "wait 1url". An entry also wraps this in
// std::string first, since two char pointers can't be added.
constexpr const char* RICH = "login\nserver gold 500\nserver wealth 1250000\nwait 1";
// A player who took a name, whose bank holds some of his wealth.
constexpr const char* BANKER = "login\nserver upgrade chen88\nserver wealth 86000\nserver bank 250000\nwait 1";
// The setting comes before the restart and the login after it, so the session is one begun with
// both plug-ins. No gold is set here: the topUp entry adds its own "server gold 0" after these
// steps.
constexpr const char* TWO_PLUGINS = "set plugins.pay Alipay,WeiXin\nrestart\nlogin\nwait 1";

// Serves the entries that need nothing more than an open page. Those that go on to tap something
// in the shop open it by a link in their script instead, as the taps have to come after the
// opening.
void openAt(HallConstants::ShopPanel panel) { ROUTE_RECHARGE_SCENE.open(panel); }

}  // namespace

// An entry whose script already opens the page by a link has an empty action. The other actions
// are lambdas so that their routes open, and theConfigMgr is read, when the entry runs and not
// while this table is being built at start-up. The indexes into getVCJson() count from 0, so [2]
// is the third element and the list must hold at least three. The vcBox and payBox entries follow
// the same link to the wealth page; they differ in the gold, 500 against 10, and in the package
// tapped, package_1 against package_3.
const Entries SHOP_ENTRIES{
    {"RechargeScene", RICH, [](Driver&) { openAt(HallConstants::SHOP_WEALTH); }, 1.5},
    {"RechargeScene.vc", RICH, [](Driver&) { openAt(HallConstants::SHOP_VC); }, 1.5},
    {"RechargeScene.items", RICH, [](Driver&) { openAt(HallConstants::SHOP_ITEM); }, 1.5},
    {"RechargeScene.dressUp", RICH, [](Driver&) { openAt(HallConstants::SHOP_DRESSUP); }, 1.5},
    {"RechargeScene.cardFaces", std::string(RICH) + "\nurl rodive://goto_recharge?showLayer=cardframe\nwait 1",
     [](Driver&) {}},
    {"RechargeScene.scenes", RICH, [](Driver&) { openAt(HallConstants::SHOP_SCENE); }, 1.5},
    {"RechargeScene.preview",
     std::string(RICH) + "\nurl rodive://goto_recharge?showLayer=scene\nwait 1\ntap item_2102/slot_btn\nwait 1",
     [](Driver&) {}},
    {"RechargeScene.vcBox",
     std::string(RICH) + "\nurl rodive://goto_recharge?showLayer=wealth\nwait 1\n"
                         "tap package_1/cell_btn\nwait 1",
     [](Driver&) {}},
    {"RechargeScene.payBox",
     "login\nserver gold 10\nurl rodive://goto_recharge?showLayer=wealth\nwait 1\n"
     "tap package_3/cell_btn\nwait 1",
     [](Driver&) {}},
    // A package paid for: the pay's toast, and the reward with its ribbon that follows it.
    {"ReceiveRewardsLayer.paid",
     "login\nserver gold 0\nset plugins.pay_result 0\nurl rodive://goto_recharge?showLayer=vc\n"
     "until RechargeVCPanel\ntap package_1/cell_btn\nuntil ReceiveRewardsLayer 5",
     [](Driver&) {}, 1.5},
    {"RechargePayLayer", TWO_PLUGINS, [](Driver&) { ROUTE_RECHARGE_PAY.open(theConfigMgr->getVCJson()[2]); }, 1.2},
    // A lone plug-in's web pay: its page alone, with no order of the plug-in's own beside it.
    {"RechargePayLayer.webAlone", "login\nset switches.show_pay_web true",
     [](Driver&) { ROUTE_RECHARGE_PAY.open(theConfigMgr->getVCJson()[0]); }, 2.5},
    {"RechargePayLayer.topUp",
     std::string(TWO_PLUGINS) + "\nserver gold 0\nurl rodive://goto_recharge?showLayer=wealth\nwait 1\n"
                                "tap package_3/cell_btn",
     [](Driver&) {}, 1.2},
    {"RechargePayLayer.web",
     std::string(TWO_PLUGINS) + "\nset switches.show_pay_web true\nurl rodive://goto_recharge?showLayer=vc\nwait 1\n"
                                "tap package_1/cell_btn",
     [](Driver&) {}, 2.5},
    {"RechargeExchangeGlod",
     "login\nserver gold 25\nset switches.more_rechare true\n"
     "url rodive://goto_recharge?showLayer=wealth\nwait 1\ntap exchange_btn\nwait 1\n"
     "tap plus_btn\ntap plus_btn\ntap plus_btn",
     [](Driver&) {}},
    {"BankLoginLayer", BANKER, [](Driver&) { ROUTE_BANK_LOGIN.open(); }},
    {"BankLoginLayer.unset", "login\nwait 1", [](Driver&) { ROUTE_BANK_LOGIN.open(); }},
    {"BankPwdSetLayer", "login\nwait 1", [](Driver&) { ROUTE_BANK_PWD_SET.open(); }},
    {"BankLayer", BANKER, [](Driver&) { ROUTE_BANK.open(250000); }},
    {"BankLayer.takeOut", BANKER,
     [](Driver& app) {
         // The same 250000 that BANKER puts in the bank. The figure is written out here, in the
         // BankLayer entry and in that script, so change all three together.
         ROUTE_BANK.open(250000);
         // These taps can't stand in the entry's script, because the layer they name is opened by
         // the line above. The second argument repeats the entry's name, so rename both together.
         app.run("wait 1\ntap BankLayer/plus_btn\ntap BankLayer/plus_btn", "BankLayer.takeOut");
     }},
    {"PropDetailsLayer", RICH, [](Driver&) { ROUTE_PROP_DETAILS.open(2); }},
    {"PropDetailsLayer.vc", RICH, [](Driver&) { ROUTE_PROP_DETAILS.open(7); }},
    {"PropDetailsLayer.head", RICH, [](Driver&) { ROUTE_PROP_DETAILS.open(2201); }},
};

}  // namespace qx::gallery
