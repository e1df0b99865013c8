// The lobby's own fixed values: item ids, label names, store keys and the names of the purchase funnel.
// The codes that the host and the servers define are in their headers under host/.
#pragma once

#include <cstdint>
#include <string>

namespace qx::HallConstants {

using Text = const char*;

// The bank password of an account upgraded from a guest, which is also tried when none is known.
std::string defaultBankPassword();
// A stored password equal to the digest of the empty text counts as no password.
inline constexpr Text EMPTY_MD5_STRING = "d41d8cd98f00b204e9800998ecf8427e";

// User labels
inline constexpr Text UE_ACT_LVL = "UE_ACT_LVL";
inline constexpr Text UE_PAY_LVL = "UE_PAY_LVL";
inline constexpr Text UE_MAX_PAY = "PT_USER_MAXPAY_YT_O";
inline constexpr Text UE_PAY_TOTAL = "PT_USER_TOTALPAY_HT_1D_D_O";
inline constexpr Text UE_REGISTER_TIME = "PT_USER_REGISTER_TIME_I";

// Eight hours east of UTC: the sign of a zone text is not read.
inline constexpr Text TIMEZONE_MAPI = "UTC-8";
inline constexpr Text TIMEZONE_SERVER = "UTC-8";

enum AuctionItemState {
    AUCTION_ITEM_STATE_NO_SELL,
    AUCTION_ITEM_STATE_SELLING,
    AUCTION_ITEM_STATE_SOLD,
    AUCTION_ITEM_STATE_CANCEL,
};

inline constexpr int PLAZA_TEAM_COUNT = 2;

// Pay types of the mall
inline constexpr Text MALL_PAY_VC = "gold";
inline constexpr Text MALL_PAY_WEALTH = "wealth";

// The kinds of face that the micro-service keeps.
inline constexpr int FACE_TYPE_CUSTOM = 1;

inline constexpr int ITEM_BIG_HORN = 2;
inline constexpr int ITEM_DOUBLE_SCORE_CARD_1_HOUR = 5;
inline constexpr int ITEM_NEGATIVE_SCORE_ZERO = 7;
inline constexpr int ITEM_RENAME_CARD = 27;
inline constexpr int ITEM_LIKE = 1011;
inline constexpr int ITEM_EGG = 1012;
inline constexpr int ITEM_FLOWER = 1013;
inline constexpr int ITEM_BRICK = 1014;
inline constexpr int ITEM_HEART = 1015;
inline constexpr int ITEM_BOMB = 1016;
inline constexpr int ITEM_CARD_NOTE_DEVICE_ONCE = 2003;
inline constexpr int ITEM_TRIAL_ARISTORCART_HOUR = 23020;
inline constexpr int ITEM_MERROWICK_SLOT = 41001;
inline constexpr int ITEM_MERROWICK_HEAD = 41002;

inline constexpr std::int64_t BUY_BIG_HORN_MIN_WEALITH = 10000;

// The value of CONFIG_UINT32_UPGRADE_GUEST that forces a guest to upgrade.
inline constexpr unsigned CFG_UPGRADE_GUEST_FORCE = 2;

// Why the lobby scene is being built.
enum HallSceneOrigin { HALLSCENE_FROM_LOGIN, HALLSCENE_FROM_GAME, HALLSCENE_FROM_INNER, HALLSCENE_FROM_SELF };

enum ShopPanel { SHOP_WEALTH, SHOP_DIMOND, SHOP_VC, SHOP_ITEM, SHOP_DRESSUP, SHOP_SCENE, SHOP_HAPPYBEANS };

// Where a purchase page was entered, and whether it opened by itself.
inline constexpr Text ENTER_NAME_SHOP = "shop";
inline constexpr Text ENTER_NAME_LIMIT_RECHARGE = "limit_recharge";
inline constexpr Text ENTER_NAME_BROKEN_RECHARGE = "broken_recharge";
inline constexpr Text ENTER_NAME_WIN_LIMIT_RECHARGE = "win_limit_recharge";
inline constexpr Text ENTER_NAME_ARISTOCRAT = "aristocrat";
inline constexpr Text ENTER_NAME_SURPRISE_GIFT = "surprise_gift";
inline constexpr Text ENTER_NAME_POPUP = "popup";
inline constexpr Text PURCHASE_OPEN_TYPE_AUTO = "auto";
inline constexpr Text PURCHASE_OPEN_TYPE_USER = "user";

enum DressUpClass { DRESSUP_CLASS_HEAD = 1, DRESSUP_CLASS_CARD, DRESSUP_CLASS_SCENE };

// What a button of a guide page does.
enum GuideButtonAction {
    GUIDE_BTN_CLICK_EVENT_CLOSE = 1,
    GUIDE_BTN_CLICK_EVENT_NEXT_PAGE,
    GUIDE_BTN_CLICK_EVENT_PREVIOUS_PAGE,
    GUIDE_BTN_CLICK_EVENT_LOAD_MODULE,
    GUIDE_BTN_CLICK_APP_URL,
    GUIDE_BTN_CLICK_GOTO_URL,
};

// Keys of the key-value user store
inline constexpr Text USERDEAULT_APP_SPM = "appSpm";
inline constexpr Text KEY_GUEST_SERIAL = "guestSerial";
inline constexpr Text KEY_UPGRADE_GUEST_INFO = "upgradeGuestInfo";
inline constexpr Text KEY_UPGRADE_GUEST_TIPED = "upgradeGuestTiped";

// Keys of the per-user INI store
inline constexpr Text KEY_BOOL_REAL_NAME_INVITED = "RealName.Invited";
inline constexpr Text KEY_BOOL_REAL_NAME_VERIFIED = "RealName.Verified";
inline constexpr Text KEY_STRING_REAL_NAME_QUERY_DATE = "RealName.QueryDate";
inline constexpr Text KEY_STRING_REAL_NAME_TIP_DATE = "RealName.TipDate";
inline constexpr Text KEY_STRING_HALL_MOBILE_BIND_TIPDATE = "Hall.MobileBindTipDate";

// Key of the app's INI store
inline constexpr Text KEY_APP_STRING_LAST_MOBILES = "App.LastMobiles";

}  // namespace qx::HallConstants
