// The prize counter on each of its tabs, a prize's detail of either kind, the three panels of a claim and the
// shipping address form, empty, with a list open and filled from the saved address.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// Ends in a newline, as do the other scripts here, because the entries append their next command
// straight to it. These strings must also stay above the table, which copies them while the file's
// globals are initialised in order.
const std::string OPEN = "login\nserver tickets 3000\nwait 1\nurl rodive://goto_exchange?\nuntil award_101 5\n";
// Must begin with exactly "login\n": two entries cut those six characters off with substr(6) to
// slip another line in between the login and the first prize. A longer or shorter first line would
// leave a broken command there.
const std::string OWNED = "login\nserver prize 1\nserver prize 3\nserver prize 2 -60\nwait 1\n"
                          "url rodive://goto_exchange?showLayer=prize\nuntil prize_10001 5\n";
// Decides which panel a claim opens: with this line run before the prizes are set up, exchange_btn
// leads to number_text, and without it to bind_btn.
const std::string BOUND = "server mobile 13800138000\n";
// Does not build on OPEN, since it needs the mobile line ahead of the url and 60000 tickets in
// place of 3000. The list is scrolled before award_144 is tapped.
const std::string GOODS = "login\n" + BOUND + "server tickets 60000\nwait 1\nurl rodive://goto_exchange?\n" +
                          "until award_144 5\nwait 1\nwheel award_list -30\nwait 1\ntap award_144/buy_btn\n" +
                          "until exchange_btn 5\nwait 1\ntap exchange_btn\ntap \"确定\"\nuntil AddresseeInfoLayer 5\n";

}  // namespace

// The empty braces leave out the callback, so the script alone brings up each screen. The saved
// form takes two purchases: the first fills in the address and saves it, then the reward and the
// toast must be gone before award_144 is bought again and the form reopens.
const Entries PRIZE_ENTRIES{
    {"ExchangeLayer", OPEN + "wait 1", {}, 1.2},
    {"ExchangeLayer.soldOut", OPEN + "until award_144 5\nwait 1\nwheel award_list -16\nwait 1", {}, 1.2},
    {"ExchangeLayer.tip", OPEN + "wait 1\ntap tip_btn", {}, 1},
    {"ExchangeLayer.prize", OWNED + "wait 1", {}, 1},
    {"ExchangeLayer.noPrize", "login\nurl rodive://goto_exchange?showLayer=prize\nuntil empty_tip 5", {}, 1},
    {"ExchangeLayer.record",
     OPEN + "tap award_101/buy_btn\nuntil exchange_btn 5\nwait 1\ntap exchange_btn\ntap \"确定\"\n"
            "until ReceiveRewardsLayer 5\nwait 1\nback\ngone ReceiveRewardsLayer\ntap record_btn\nuntil record_1 5",
     {},
     1.5},
    {"PrizeDetailLayer.award", OPEN + "tap award_101/buy_btn\nuntil exchange_btn 5", {}, 1.5},
    {"PrizeDetailLayer", OWNED + "tap prize_10001/exchange_btn\nuntil \"无\" 5", {}, 1},
    {"PrizeDetailLayer.expired", OWNED + "tap prize_10003/exchange_btn\nuntil expire_text 5", {}, 1.5},
    {"BindTipLayer.tip",
     OWNED + "tap prize_10001/exchange_btn\nuntil \"无\" 5\ntap exchange_btn\nuntil bind_btn 5",
     {},
     1},
    {"BindTipLayer",
     "login\n" + BOUND + OWNED.substr(6) +
         "tap prize_10001/exchange_btn\nuntil \"无\" 5\ntap exchange_btn\nuntil number_text 5",
     {},
     1},
    {"BindTipLayer.success",
     "login\n" + BOUND + OWNED.substr(6) +
         "tap prize_10001/exchange_btn\nuntil \"无\" 5\ntap exchange_btn\nuntil number_text 5\ntap submit_btn\n"
         "until finish_btn 5",
     {},
     1},
    {"AddresseeInfoLayer", GOODS, {}, 1.2},
    {"AddresseeInfoLayer.picker", GOODS + "wait 1\ntap province_btn\nuntil place_广东省", {}, 1},
    {"AddresseeInfoLayer.saved",
     GOODS + "wait 1\ntap name_field\ntype \"李明\"\nreturn\ntap phone_field\ntype \"13912345678\"\nreturn\n"
             "tap province_btn\ntap place_广东省\ntap city_btn\ntap place_深圳市\ntap district_btn\n"
             "tap place_南山区\ntap address_text\ntype \"科技园路1号\"\nreturn\ntap save_btn\ngone AddresseeInfoLayer\n"
             "until ReceiveRewardsLayer 5\nwait 1\nback\ngone ReceiveRewardsLayer\ngone ToastLayer 5\ntap "
             "award_144/buy_btn\nuntil exchange_btn 5\nwait 1\ntap exchange_btn\ntap \"确定\"\n"
             "until AddresseeInfoLayer 5",
     {},
     1.2},
};

}  // namespace qx::gallery
