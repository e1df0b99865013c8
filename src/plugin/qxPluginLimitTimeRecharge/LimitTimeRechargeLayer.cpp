#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeLayer.h"

#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/hall/HallAniHelper.h"

namespace qx {

namespace {

constexpr double TICK_SECONDS = 1;
constexpr double REWARD_DELAY = 0.5;
constexpr double SHU_DELAY = 0.2;
// The channel whose store shows no money prices beside an offer.
constexpr AppChannel NO_PRICE_CHANNEL = AppChannel::XiaoMi;
constexpr const char* TITLE_ANIM = "anim/19XianShiQiangGou.csb";
constexpr const char* GIRL_SKELETON = "anim/spine/character/renwu_1.json";
constexpr const char* SHU_SKELETON = "anim/spine/shu/shu.json";
constexpr const char* BUY_SKELETON = "anim/spine/buyBtn/anniu.json";
constexpr const char* CLIP_NAME = "SkeletionClip";

std::string res(std::string_view path) { return std::string(LimitTimeRechargeModule::RES) + std::string(path); }

// Prices in yuan are written as the digit font reads them, "/" standing for the unit.
std::string yuan(double price) { return format("{:.14g}/", price); }

LimitTimeRechargeModule& ladder() { return theLimitTimeRechargeModule; }

}  // namespace

void LimitTimeRechargeLayer::onInit() {
    ladder().initModule();
    if (const LimitTimeRechargeStep* step = ladder().getRechargeInfo(_rechargedCount)) _rechargeInfo = *step;
}

void LimitTimeRechargeLayer::onMemberAsigned() {
    setContentSize(theDirector->visibleSize());
    child<AtlasText>("time_atlas")->setText("");
    if (!_rechargeInfo) return;
    child<ImageView>("reward_img")->setPicture(_rechargeInfo->bg);
    setText("buy_price", std::to_string(_rechargeInfo->vc));
    const bool pricesShown = !theQxAppHelper->isAppChannel(NO_PRICE_CHANNEL);
    setShown("img_price_bg", pricesShown);
    if (!pricesShown) return;
    child<AtlasText>("price_original")->setText(yuan(_rechargeInfo->priceOriginal));
    child<AtlasText>("price")->setText(yuan(_rechargeInfo->price));
}

void LimitTimeRechargeLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    child<Widget>("bg_img")->onClick({this, [this] { buy(); }});
    onClick("btn_buy", [this] { buy(); });
}

void LimitTimeRechargeLayer::registEvent() {
    listen(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { onRewardBtnClickCallBack(); });
}

void LimitTimeRechargeLayer::onEnter() {
    // A ladder read again without this step has nothing to sell.
    if (!_rechargeInfo) return removeFromParent();
    showEnterAnimation(child("bg_img"));
    startAnimations();
    theHallCacheMgr->setPurchaseEnterType(std::string(HallConstants::ENTER_NAME_LIMIT_RECHARGE));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_USER));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
}

void LimitTimeRechargeLayer::startAnimations() {
    using namespace HallAniHelper;
    Node* title = child("title_anim_node");
    title->removeAllChildren();
    Layout* titleAnim = loadLayout(res(TITLE_ANIM));
    title->addChild(titleAnim);
    titleAnim->loop();
    addSpineAni(child("girl_node"), {0, 0}, res(GIRL_SKELETON), "animation", true);
    after(SHU_DELAY, [this] { addSpineAni(child("shu_node"), {0, 0}, res(SHU_SKELETON), "shu", false); });

    auto* button = child<Widget>("btn_buy");
    button->removeChildByName(CLIP_NAME);
    const auto* shape = child<ImageView>("btn_buy/buy_node");
    auto* stencil = create<Sprite>(shape->picture());
    Layout* shine = createSkeletion(res(BUY_SKELETON));
    shine->loop("01anniu");
    Node* clip = makeClipSkeletion(button->contentSize().center(), stencil, shine);
    clip->setName(CLIP_NAME);
    button->addChild(clip);
}

void LimitTimeRechargeLayer::onEnterTransitionFinish() { checkWindow(); }

// A window of another day counts down whole; one over, or one that a clock set back puts ahead, closes the dialog.
// The button follows whatever the dialog counts down.
void LimitTimeRechargeLayer::checkWindow() {
    const UnixTime start = ladder().getLimitTimeRechargeDate();
    const UnixTime now = theClock->now();
    std::int64_t seconds = LimitTimeRechargeModule::WINDOW_SECONDS;
    if (isSameDay(start, now)) {
        const std::int64_t elapsed = now - start;
        seconds = elapsed < 0 || elapsed > LimitTimeRechargeModule::WINDOW_SECONDS
                      ? 0
                      : LimitTimeRechargeModule::WINDOW_SECONDS - elapsed;
        if (seconds == 0 && elapsed != LimitTimeRechargeModule::WINDOW_SECONDS) onClose();
    }
    if (!isClosing()) startCountdown(seconds);
    theHallEventMgr->sendUiHandler(EVENT_LIMIT_RECHARGE_RESET, std::optional<std::int64_t>(seconds));
}

void LimitTimeRechargeLayer::startCountdown(std::int64_t seconds) {
    _secondsLeft = seconds;
    every(TICK_SECONDS, [this] {
        if (_secondsLeft <= 0) return onClose();
        child<AtlasText>("time_atlas")->setText(LimitTimeRechargeModule::dialogTime(_secondsLeft));
        --_secondsLeft;
    });
}

void LimitTimeRechargeLayer::buy() {
    if (!_rechargeInfo || _rewarded || isClosing()) return;
    std::optional<RechargeItem> topUp;
    if (_rechargeInfo->newRechargeId) {
        topUp = RechargeItem{
            .id = *_rechargeInfo->newRechargeId, .name = _rechargeInfo->name, .price = _rechargeInfo->price};
    }
    _purchase.buy({.mallItemId = _rechargeInfo->mallId,
                   .mallInstId = _rechargeInfo->mallInst,
                   .vc = _rechargeInfo->vc,
                   .topUp = std::move(topUp)});
}

// The step is paid: its rewards half a second later, and in the same moment the button learns of the purchase and
// opens the next step's window. The day check runs before the count is raised, so it holds for the last step too.
void LimitTimeRechargeLayer::showRewardLayer() {
    _rewarded = true;
    after(REWARD_DELAY, [this] {
        _rewards = ReceiveRewardsLayer::show(_rechargeInfo->items);
        if (!ladder().hasRechargeChance()) return;
        theHallEventMgr->sendUiHandler(EVENT_LIMIT_RECHARGE_PAY, _rechargedCount + 1);
        theHallEventMgr->sendUiHandler(EVENT_LIMIT_RECHARGE_RESET, std::optional<std::int64_t>());
    });
}

// Only the closing of this dialog's own rewards hands over; the reward dialog tells of its last page before it goes,
// so which one went is seen a frame later.
void LimitTimeRechargeLayer::onRewardBtnClickCallBack() {
    if (!_rewards) return;
    after(0, [this] {
        if (_rewards && _rewards->parent()) return;
        openNextStep();
    });
}

void LimitTimeRechargeLayer::openNextStep() {
    const int next = _rechargedCount + 1;
    onClose();
    if (next >= ladder().getRechargeTotalCount() || !ladder().hasRechargeChance()) return;
    theDirector->runningScene()->addChild(create<LimitTimeRechargeLayer>(std::nullopt, next));
}

}  // namespace qx
