/*
 * Keeps the shop button's badge up to date and opens the shop on a click. Entering the bar, or
 * leaving a full layer, counts the advert quests and asks the server for the wheels' draws; the
 * badge is decided when the answer event comes, from the draws together with the counts kept since
 * the request.
 */
#include "plugin/qxPluginShop/ShopBtnLayer.h"

#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AppAds.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/ShopRoutes.h"
#include "host/PlazaQuest.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* PLUGIN = "Shop";
constexpr const char* BOTTOM_ANIMATED = "plugin/ui/bottom_ani_ui.csb";
// The shop's item, dress-up and table-scene tabs: each an advert quest and the wheel that its reward opens.
constexpr const char* ADVERT_QUESTS[] = {"ShopItemLotteryQuestId", "ShopDressUpLotteryQuestId",
                                         "ShopSceneLotteryQuestId"};
constexpr const char* ADVERT_WHEELS[] = {"ShopItemLotteryId", "ShopDressUpLotteryId", "ShopSceneLotteryId"};
constexpr int ADVERT_TABS = 3;

// Used for the request and again for its answer, so both work on the same wheel ids from the
// configuration.
std::vector<int> advertWheels() {
    std::vector<int> wheels;
    for (const char* key : ADVERT_WHEELS) wheels.push_back(theConfigMgr->getLotteryJson()[key].asInt());
    return wheels;
}

}  // namespace

ShopBtnLayer::ShopBtnLayer() : ShortcutBtnLayer(BOTTOM_ANIMATED, {}, false) {}

bool ShopBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_SHOP); }

void ShopBtnLayer::onNodeLoaded() {
    auto* ani = child<Layout>("ani_file");
    seek<ImageView>(ani, "img")->setPicture(PICTURE);
    ani->loop();
}

void ShopBtnLayer::registEvent() {
    listen(EVENT_HALL_EXIT_FULL_LAYER, [this] { askFreeDraws(); });
    // Whoever asked: the shop asks for the same wheels when it opens.
    listen(EVENT_LOTTERY_OPPORTUNITIES, [this](bool ok, const MApiOutput& answer) { onDrawChances(ok, answer); });
}

void ShopBtnLayer::onEnter() {
    ShortcutBtnLayer::onEnter();
    askFreeDraws();
}

void ShopBtnLayer::askFreeDraws() {
    // Without advert support the badge goes and no request is sent.
    if (!AppAds::isSupportAd()) return setShown("img_free", false);
    _questsKnown = 0;
    _questsRewarded = 0;
    for (const char* key : ADVERT_QUESTS) {
        const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(theConfigMgr->getLotteryJson()[key].asInt());
        // A quest that is not there counts neither as known nor as rewarded.
        if (!quest) continue;
        ++_questsKnown;
        if (quest->IsRewarded()) ++_questsRewarded;
    }
    theMicroServiceApi->requestLotteryOpportunities(advertWheels());
}

void ShopBtnLayer::onDrawChances(bool ok, const MApiOutput& answer) {
    // A failed answer leaves the badge as it was.
    if (!ok || !answer.succeeded()) return;
    const std::vector<int> wheels = advertWheels();
    std::int64_t draws = 0;
    // The answer may have been asked for by other code, so entries for wheels outside the shop's
    // own are passed over.
    for (const Json& entry : answer.data.items())
        if (std::ranges::find(wheels, entry["lottery_id"].asInt()) != wheels.end())
            draws += entry["opportunities"].asInt64();
    // With no draws, three quests known and two rewarded, 2 < 3 shows the badge; once the third is
    // rewarded it goes. When no quest is known, draws alone decide.
    setShown("img_free", draws > 0 || (_questsKnown > 0 && _questsRewarded < ADVERT_TABS));
}

void ShopBtnLayer::onBtnClicked() {
    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
    announceClick();
}

void registerShop() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "ShopBtnLayer"),
                                      [] { return static_cast<Node*>(create<ShopBtnLayer>()); });
}

}  // namespace qx
