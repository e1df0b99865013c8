// The small shared screens of the lobby: toasts, the reward dialog, the share chooser, the prop guide, the web view,
// and the local page on which a web order is paid.
#include "base/Settings.h"
#include "gallery/Gallery.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/ui/common/PropGuideLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ShareSelectLayer.h"
#include "hall/ui/common/WebViewLayer.h"

namespace qx::gallery {

namespace {

// Builds one line of the reward dialog: the count passes through unchanged, while picture and name
// are looked up from type and id. reward(GIVE_ITEM_TYPE_WEALTH, 0, 30000) gives 30000 with that
// type's icon and name.
RewardConfigItem reward(GiveItemType type, int id, std::int64_t count) {
    const RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(type, id);
    // Filled by position, so the order of count, picture and name has to match the fields of
    // RewardConfigItem.
    return {count, icon.img, icon.name};
}

}  // namespace

// The script runs first, then the opener, then the settle time passes before the picture, so the
// openers here can count on the login having run.
const Entries LOBBY_KIT_ENTRIES{
    {"ToastLayer", "login", [](Driver&) { showToast("领取成功，奖励已放入背包"); }},
    {"ToastLayer.wrapped", "login",
     [](Driver&) { showToast("您今日的免费次数已经用完，明天再来吧，也可以去商城购买道具继续参加本场比赛的活动"); }},
    {"ToastLayer.code", "login",
     [](Driver&) { showToast("网络连接失败，请检查您的网络设置后重新尝试登录游戏，或联系客服(80510)"); }},
    {"ReceiveRewardsLayer", "login",
     [](Driver&) {
         ReceiveRewardsLayer::show({reward(GIVE_ITEM_TYPE_WEALTH, 0, 30000), reward(GIVE_ITEM_TYPE_HB, 0, 20000),
                                    reward(GIVE_ITEM_TYPE_DIAMOND, 0, 5), reward(GIVE_ITEM_TYPE_AWDTICKET, 0, 8)});
     },
     1.5},
    {"ReceiveRewardsLayer.second_page", "login",
     [](Driver& app) {
         ReceiveRewardsLayer::show({reward(GIVE_ITEM_TYPE_WEALTH, 0, 30000), reward(GIVE_ITEM_TYPE_HB, 0, 20000),
                                    reward(GIVE_ITEM_TYPE_DIAMOND, 0, 5), reward(GIVE_ITEM_TYPE_AWDTICKET, 0, 8)});
         // The same 1.5 seconds the entry above settles for, so the tap meets the dialog in the
         // state which that picture shows.
         app.wait(1.5);
         // Tapped by position, close to a corner, not by a node's name. The entry's own 1.5
         // seconds start only after this tap.
         app.tap(Vec2{4, 4});
     },
     1.5},
    {"ShareSelectLayer", "login",
     [](Driver&) {
         auto* chooser = theDirector->runningScene()->add<ShareSelectLayer>();
         chooser->setWechatShareInfo(theConfigMgr->getShareInfo());
         chooser->setWCMomentsShareInfo(theConfigMgr->getShareInfo());
     }},
    {"PropGuideLayer", "login",
     [](Driver&) {
         auto* guide = theDirector->runningScene()->add<PropGuideLayer>();
         guide->setPropInfo(PropGuideInfo{.Type = 0, .ItemId = 10000});
     }},
    {"WebPayPage", "login",
     [](Driver&) {
         // Has to come before getIAPPlugins() below, whose front() needs a list with at least one
         // plugin in it.
         thePayEventMgr->loadIAPPlugins();
         const RechargeItem& package = theConfigMgr->getVCJson().front();
         // The web view opens only from this callback, which takes the address and ignores the
         // second string.
         thePayEventMgr->payInWeb(package, thePayEventMgr->getIAPPlugins().front(),
                                  {theDirector->runningScene(),
                                   [](const std::string& url, const std::string&) { WebViewLayer::show(url); }});
     },
     2},
    {"WebViewLayer", "login", [](Driver&) { ROUTE_WEB_VIEW.open(theSettings->string("urls.base") + "/rules"); }, 2},
};

}  // namespace qx::gallery
