// Ids of the analytics events, and the fixed texts that their fields carry.
#pragma once

namespace qx::AnalyticsEventDefine {

using Text = const char*;

inline constexpr Text EVENT_ID_LOGIN = "Login";
inline constexpr Text EVENT_ID_PURCHASE_PAGE_OPEN = "PurchasePageOpen";
inline constexpr Text EVENT_ID_PURCHASE_ITEM_CLICK = "PurchaseItemClick";
// Sends "PurchaseOpen", which is easily taken for the "PurchasePageOpen" of the page event. Search
// reports by the text, not by the constant's name.
inline constexpr Text EVENT_ID_PURCHASE_CREATE_ORDER = "PurchaseOpen";
// The text speaks of success, though the constant's name covers a result of either kind.
inline constexpr Text EVENT_ID_PURCHASE_RESULT = "FrontPurchaseSdkOK";
inline constexpr Text EVENT_ID_SHARE_IN = "ShareIn";
inline constexpr Text EVENT_ID_SHARE_SHOW = "ShareShow";
inline constexpr Text EVENT_ID_SHARE_OUT = "ShareOut";
inline constexpr Text EVENT_ID_AD_VIDEO_IN = "VideoADIn";
inline constexpr Text EVENT_ID_AD_VIDEO_SHOW = "VideoADShow";
inline constexpr Text EVENT_ID_AD_VIDEO_OUT = "VideoADOut";
// The relief events go out under the word Alms, both for opening the page and for taking the
// award.
inline constexpr Text EVENT_ID_OPEN_RELIEF = "EnterAlmsPage";
inline constexpr Text EVENT_ID_GET_RELIEF = "AlmsAwardReceive";
inline constexpr Text EVENT_ID_SIGNIN = "SigninAwardReceive";
inline constexpr Text EVENT_ID_OPEN_ACTIIV_PAGE = "OpenActivPage";
inline constexpr Text EVENT_ID_CLICK_ACTIV_BUTTON = "ClickActivButton";
// The three update events are reported as downloads.
inline constexpr Text EVENT_ID_GAME_UPDATE_START = "GameDownloadStart";
inline constexpr Text EVENT_ID_GAME_UPDATE_ERR = "GameDownloadErr";
inline constexpr Text EVENT_ID_GAME_UPDATE_END = "GameDownloadEnd";
inline constexpr Text EVENT_ID_CLICK_QUICK_START = "ClickQuickStart";
inline constexpr Text EVENT_ID_CLICK_ROOM_BUTTON = "ClickRoomButton";
// The novice events are reported as Tutorial, but the guide event is "TiroGuide", so a filter on
// one word misses it.
inline constexpr Text EVENT_ID_ENTER_NOVICE_BOOT = "EnterTutorialPage";
inline constexpr Text EVENT_ID_NOVICE_BOOT_START = "TutorialStart";
inline constexpr Text EVENT_ID_NOVICE_BOOT_END = "TutorialEnd";
inline constexpr Text EVENT_ID_NOVICE_BOOT_GUIDE = "TiroGuide";
inline constexpr Text EVENT_ID_VCOIN_PACK_CLICK = "VcoinPackClick";
inline constexpr Text EVENT_ID_VCOIN_PACK_RESULT = "VcoinPackPayResult";
inline constexpr Text EVENT_ID_APP_ERROR_MESSAGE = "AppErrorMessage";
inline constexpr Text EVENT_ID_REAN_NAME_DISTINGUISH = "RealNameDistinguish";

// Where a share was started
inline constexpr int SHARE_ID_DAILY_SHARE = 1;
// Each share source has a number and a name, which belong together. A new source needs both, with
// a number not yet used in this list.
inline constexpr Text SHARE_NAME_DAILY_SHARE = "DailyShare";
inline constexpr int SHARE_ID_BOX_LIST = 2;
inline constexpr Text SHARE_NAME_BOX_LIST = "BoxList";
inline constexpr int SHARE_ID_RELIEF = 3;
inline constexpr Text SHARE_NAME_RELIEF = "ReliefShare";
inline constexpr int SHARE_ID_WEBVIEW = 4;
inline constexpr Text SHARE_NAME_WEBVIEW = "WebView";
inline constexpr int SHARE_ID_APPSHARE = 5;
inline constexpr Text SHARE_NAME_APPSHARE = "AppShare";
inline constexpr int SHARE_ID_SCORE_ROOM = 6;
inline constexpr Text SHARE_NAME_SCORE_ROOM = "ScoreRoom";

// Why a purchase page was raised
inline constexpr Text TRIGGER_BY_USER = "用户触发";
// Marks a page raised because the VC did not suffice, as opposed to one the player opened himself.
inline constexpr Text TRIGGER_BY_VC = "VC不足";

// Where a quick start comes from
inline constexpr Text QUICK_START_IN_EXCHANGE_ROOM = "游戏内换房间";
// A move to a higher room from within a game; the constant above it stands for a change of room.
inline constexpr Text QUICK_START_IN_UP_ROOM = "游戏内升场";
// Marks an entry to the game through a URL.
inline constexpr Text QUICK_START_IN_GOTO_ROOM = "URL进入游戏";
inline constexpr Text QUICK_START_IN_NOVICE_BOOT = "新手引导";
// Shares its beginning with the next text; only the ending tells continuing (继续) from challenging
// (挑战), so compare the whole text.
inline constexpr Text QUICK_START_IN_TODAY_RECORD = "今日战绩-继续";
inline constexpr Text QUICK_START_IN_TODAY_RECORD_ADVANCE = "今日战绩-挑战";
inline constexpr Text QUICK_START_IN_START_BUTTON = "快速开始按钮";

}  // namespace qx::AnalyticsEventDefine
