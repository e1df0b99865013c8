/*
 * Builds the wheel dialog and keeps it in step with the kind of lottery shown. The kind picks a
 * wheel config, which fills the slots, pictures and limits; the server's answers then arrive as
 * events and bring the fee, the chances and the winners' records. Changing the kind runs the same
 * path again: load, redraw, request. The draw, the animations and the panels work on the members
 * set here, above all the prizes in slot order and the flag of a draw under way, which bars a
 * change of wheel.
 */
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameClientLibFiles.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/common/PropGuideLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* CONFIG_FILE = "plugin/qxPluginNewLottery/res/config/config.json";
constexpr const char* NORMAL_BACKGROUND = "plugin/qxPluginNewLottery/res/images/lottery_items.png";
constexpr const char* SURPRISED_BACKGROUND = "plugin/qxPluginNewLottery/res/images/lottery_bg_2.png";
constexpr const char* RING_SKELETON = "plugin/qxPluginNewLottery/res/animation/spine/zhuanpan_gq.json";

// Pictures by the fee's type number; for a type not listed, handleLotteryInfo keeps the wheel's
// own cost picture.
constexpr std::pair<int, const char*> FEE_ICONS[] = {
    {1, "images/Misc3/wealth_img.png"}, {2, "images/Misc3/diamond_img.png"}, {3, "images/Misc3/ticket_img.png"}};

// Prefix "lottery_items/item_" and slot 3 give the path "lottery_items/item_3".
std::string slotName(const char* prefix, std::size_t slot) { return prefix + std::to_string(slot); }

// The kind given, or the free wheel; a new dialog without a kind, or with the free one, shows the last kind shown.
LotteryType chosenKind(std::optional<LotteryType> given) {
    const LotteryType kind = given.value_or(LotteryType::Normal);
    if (kind != LotteryType::Normal) return kind;
    return NewLotteryModule::getLastLotteryType().value_or(kind);
}

}  // namespace

// The kind is settled here because onInit loads the wheel for it.
NewLotteryLayer::NewLotteryLayer(std::optional<LotteryType> type, std::optional<Color> color)
    : DialogBase(LAYOUT, color.value_or(DIM)), _lotteryType(chosenKind(type)) {}

void NewLotteryLayer::onInit() {
    setName("NewLotteryLayer");
    NewLotteryModule::initModule();
    loadConfig();
    loadLotteryConfig();
}

void NewLotteryLayer::loadConfig() {
    _supportSurprised = GameClientLibFiles::readJsonToTable(CONFIG_FILE)["supportSurprised"].asBool();
}

// Takes what the dialog needs from the layout while it still has its designed form: the sample
// rows become templates, and the sizes are measured before a panel is shortened.
void NewLotteryLayer::onMemberAsigned() {
    _winList = child<ListView>("win_list");
    _winList->setScrollBarEnabled(false);
    // The winners' list moves by itself, so touches are kept from dragging it.
    _winList->setTouchEnabled(false);
    _winRow = takeTemplate(child("win_example"));
    _approachView = child<ListView>("approach_scrollView");
    _approachView->setScrollBarEnabled(false);
    _approachRow = takeTemplate(child("example_item"));
    Node* paper = child("approach_panel");
    _approachFit = RowsFit(paper, _approachView);
    _rulesFit = RowsFit(child("rule_panel"), child<ListView>("rule_scrollView"));
    // shortenBy takes its room off these full sizes and not off the current ones, so repeated
    // calls do not shrink the dialog further. The size and height of the approach panel serve for
    // the rule panel too.
    std::tie(_dialogSize, _paperSize, _paperY) =
        std::tuple(child("img_bg")->contentSize(), paper->contentSize(), paper->position().y);
    for (const char* hidden : {"approach_panel", "rule_panel", "wan_img", "yi_img", "img_select", "lottery_inner_ani"})
        setShown(hidden, false);
    // Reads the wheel's config, so it relies on loadLotteryConfig having run in onInit.
    if (!_lottery.RightTopBtnImg.empty()) child<Button>("right_top_btn")->setPicture(_rightTopBtnImg);
}

void NewLotteryLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("lottery_btn", [this] { onLotteryBtnClick(); });
    onClick("btn_lottery_1", [this] { onLottery1BtnClick(); });
    onClick("btn_lottery_2", [this] { onLottery2BtnClick(); });
    onClick("right_top_btn", [this] { onRightTopBtnClick(); });
    onClick("rule_btn", [this] { onActivityRuleBtnClick(); });
    onClick("rule_close_btn", [this] { onRuleCloseBtnClick(); });
    onClick("approach_close_btn", [this] { onApproachCloseBtnClick(); });
}

void NewLotteryLayer::onNodeLoaded() {
    resetLotteryAni();
    updateLotteryUI();
}

// The names of two events mislead: EVENT_LOTTERY_BTN_CLICK carries the answer to a draw, while
// EVENT_LOTTERY_DRAW_RESULT carries the winners' records for the marquee.
void NewLotteryLayer::registEvent() {
    listen(EVENT_LOTTERY_INFO, [this](bool ok, const MApiOutput& answer) { handleLotteryInfo(ok, answer); });
    listen(EVENT_LOTTERY_OPPORTUNITIES, [this](bool ok, const MApiOutput& answer) { handleLotteryCount(ok, answer); });
    listen(EVENT_LOTTERY_DRAW_RESULT,
           [this](bool ok, const MApiOutput& answer) { handleLotteryDrawResults(ok, answer); });
    listen(EVENT_LOTTERY_BTN_CLICK, [this](bool ok, const MApiOutput& answer) { handleLotteryMessage(ok, answer); });
    listen(EVENT_SERVER_TIME, [this](UnixTime time) { handleGetServerTime(time); });
    // On a paid wheel the number shown is the player's wealth, so a change to the user must redraw
    // it.
    listen(EVENT_USER_UPDATE, [this] { iniLotteryCount(); });
    // The reward dialog's button leads on to the hint about physical prizes, which
    // showPrizeTipLayer limits to the free wheel.
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { showPrizeTipLayer(); });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest* quest, bool) { onUpdateQuestProgress(quest); });
}

void NewLotteryLayer::onEnter() {
    // The wheel's data is asked for when the opening animation ends, not while it runs.
    showEnterAnimation(_rootNode, {this, [this] { requestLotteryInfo(); }});
    if (thePlazaSession) thePlazaSession->SendSysSync();
}

void NewLotteryLayer::onEnterTransitionFinish() {
    Node* holder = child("lottery_inner_ani");
    holder->setVisible(true);
    // The ring is loaded once, even if the dialog enters a scene again, and stays hidden until
    // onSpinStopped plays it.
    if (!_ring) {
        _ring = loadLayout(RING_SKELETON);
        _ring->setPosition(holder->contentSize().center());
        _ring->setVisible(false);
        holder->addChild(_ring);
    }
    if (auto* waiting = tryFind<Layout>(_rootNode, "waiting_ani")) waiting->loop();
}

// Saves the kind for chosenKind, which reads it when the next dialog opens. The music and the
// bar's hold are ended here too, as the dialog can leave in the middle of a draw.
void NewLotteryLayer::onExit() {
    NewLotteryModule::saveLastLotteryType(_lotteryType);
    closeDrawResultScrolling();
    theAudioMgr->stopMusic(AudioMgr::Sound::LOTTERY);
    _barHold.reset();
}

// Whoever opened the dialog, its pop-up row ends with it.
void NewLotteryLayer::onClose() {
    // A second tap during the closing animation must not start another dismissal.
    if (isClosing()) return;
    // Events are cut off first, so that a late answer cannot fill the list again while the dialog
    // fades; the marquee stops before its rows are removed.
    unregistEvent();
    closeDrawResultScrolling();
    _winList->removeAllItems();
    dismiss({this, [] { theHallEventMgr->removePopUpHandler(POP_UP_EVENT); }});
}

// Replaces the data of the previous wheel. It touches no nodes, so updateLotteryUI must follow for
// the change to be seen.
void NewLotteryLayer::loadLotteryConfig() {
    _lottery = NewLotteryModule::loadWheel(_lotteryType);
    _lotteries = _lottery.inSlotOrder();
    // The id is shared through the service's lottery state; handleLotteryCount compares the
    // chances with it.
    MicroServiceApi::lottery().lotteryId = _lottery.LotteryId;
    // The free wheel shows 0 and allows no draw until its chances arrive.
    _lotteryCount = 0;
    _records.clear();
    _maxCount = _lottery.MaxCount;
    _noHitItem = _lottery.NotHitItem;
    // An absent picture stays an empty path. Joined to the folder it would no longer be empty, and
    // the tests in updateLotteryUI would pass for a path without a file.
    _costImgPath = _lottery.CostImg.empty() ? std::string() : NewLotteryModule::RES + _lottery.CostImg;
    _rightTopBtnImg = _lottery.RightTopBtnImg.empty() ? std::string() : NewLotteryModule::RES + _lottery.RightTopBtnImg;
    _titleImg = _lottery.TitleImg.empty() ? std::string() : NewLotteryModule::RES + _lottery.TitleImg;
}

// A picture that the config does not name is left as it was.
void NewLotteryLayer::updateLotteryUI() {
    iniLotteryItems();
    iniLotteryCount();
    if (!_titleImg.empty()) child<ImageView>("lottery_title")->setPicture(_titleImg);
    if (!_costImgPath.empty())
        for (const char* icon : {"luckybag_img", "cost_img"}) child<ImageView>(icon)->setPicture(_costImgPath);
    child<ImageView>("lottery_items")
        ->setPicture(_lotteryType == LotteryType::Surprised ? SURPRISED_BACKGROUND : NORMAL_BACKGROUND);
    setShown("right_top_btn", _lotteryType != LotteryType::Surprised);
    if (!_rightTopBtnImg.empty()) child<Button>("right_top_btn")->setPicture(_rightTopBtnImg);
    updateLotteryButtons();
}

// Slots count from 1 in the layout and prizes from 0 in the vector, so slot 1 shows entry 0. The
// layout needs a picture and a text for as many slots as the config has prizes.
void NewLotteryLayer::iniLotteryItems() {
    for (std::size_t slot = 1; slot <= _lotteries.size(); ++slot) {
        const LotteryPrizeEntry& entry = _lotteries[slot - 1];
        child<ImageView>(slotName("lottery_items/item_", slot))->setPicture(NewLotteryModule::RES + entry.ImagePath);
        setText(slotName("lottery_items/item_text_", slot), entry.ItemName);
    }
}

// Chances on the free wheel; wealth, short, with its unit's picture, on the paid ones.
void NewLotteryLayer::iniLotteryCount() {
    if (_lotteryType == LotteryType::Normal) {
        setText("lottery_total_num", _lotteryCount ? std::to_string(*_lotteryCount) : std::string("--"));
        setText("count_title", "剩余次数：");
        setShown("wan_img", false);
        setShown("yi_img", false);
        return;
    }
    const ShortAmount wealth = GameClientLibUtil::wealthConvertion(theMyself->GetWealth());
    setText("count_title", "我的金蛋：");
    setText("lottery_total_num", wealth.text);
    setShown("wan_img", wealth.unit == ShortAmount::TenThousand);
    setShown("yi_img", wealth.unit == ShortAmount::HundredMillion);
}

// The tabs switch between the free and the surprised wheel, so the collection wheel has none. The
// tab of the kind on screen is disabled and cannot be chosen again.
void NewLotteryLayer::updateLotteryButtons() {
    const bool tabs = _supportSurprised && _lotteryType != LotteryType::Collection;
    setShown("btn_lottery_1", tabs);
    setShown("btn_lottery_2", tabs);
    child<Button>("btn_lottery_1")->setEnabled(_lotteryType != LotteryType::Normal);
    child<Button>("btn_lottery_2")->setEnabled(_lotteryType != LotteryType::Surprised);
}

void NewLotteryLayer::requestLotteryInfo() { NewLotteryModule::requestLotteryInfo(_lotteryType, _lottery.LotteryId); }

void NewLotteryLayer::handleLotteryInfo(bool ok, const MApiOutput& answer) {
    if (!ok || !answer.succeeded()) return showToast(MicroServiceApi::getErrorMsg(answer));
    if (!_lottery.LotteryId) return;
    std::optional<LotteryFeeInfo> fee;
    // The answer can list several wheels; the fee is taken by id, and the last entry with that id
    // wins.
    for (const LotteryFeeInfo& info : lotteryFees(answer.data))
        if (info.lottery_id == *_lottery.LotteryId) fee = info;
    if (!fee) return;
    // From here on checkBeforeDraw can judge a paid draw; it refuses one silently while the value
    // is unset.
    _feeValue = fee->fee_value;
    child<AtlasText>("cost_num")->setText("/" + std::to_string(fee->fee_value));
    // Starts from the wheel's own cost picture, which a known fee type replaces. With neither, the
    // pictures in the layout stay.
    std::string icon = _costImgPath;
    for (const auto& [type, path] : FEE_ICONS)
        if (type == fee->fee_type) icon = path;
    if (icon.empty()) return;
    for (const char* name : {"luckybag_img", "cost_img"}) child<ImageView>(name)->setPicture(icon);
}

// A failed answer is passed over without a toast and leaves the shown number as it was. A good one
// is cached before the current wheel's chances are picked out, so the whole answer is kept.
void NewLotteryLayer::handleLotteryCount(bool ok, const MApiOutput& answer) {
    if (!ok || !answer.succeeded()) return;
    NewLotteryModule::setUserLoginInfoCache(answer);
    for (const LotteryChance& chance : lotteryChances(answer.data))
        if (chance.lottery_id == MicroServiceApi::lottery().lotteryId) _lotteryCount = chance.opportunities;
    iniLotteryCount();
}

void NewLotteryLayer::handleLotteryDrawResults(bool ok, const MApiOutput& answer) {
    // Hidden before the answer is judged, so that the waiting animation ends on failure as well.
    setShown("waiting_ani", false);
    if (!ok || !answer.succeeded()) return showToast(MicroServiceApi::getErrorMsg(answer));
    _records = lotteryWins(answer.data);
    iniWinList();
}

// From now on todayKey counts the day by this time instead of the device's clock. The value stands
// still until the next event.
void NewLotteryLayer::handleGetServerTime(UnixTime time) { _serverTime = time; }

// The order matters: the marquee stops before its records are cleared, the kind is set before the
// wheel is loaded by it, and the id must be loaded before the request uses it.
void NewLotteryLayer::switchTo(LotteryType type) {
    // The answer's item is looked up in the prizes of the wheel on screen; a change during a draw
    // would search the wrong ones.
    if (_isOntheWay) return showToast(LOTTERY_ON_THE_WAY);
    closeDrawResultScrolling();
    _lotteryType = type;
    loadLotteryConfig();
    updateLotteryUI();
    requestLotteryInfo();
    // Takes away the mark left on the slot of the wheel before.
    resetLotteryAni();
}

void NewLotteryLayer::onRightTopBtnClick() {
    if (_lotteryType == LotteryType::Normal) {
        // The panel opens first because showPanel puts the dialog back to full size;
        // iniApproachLayer then shortens it to fit its rows.
        showPanel("approach_panel", true);
        return iniApproachLayer();
    }
    if (_lotteryType == LotteryType::Collection)
        if (Node* shop = ROUTE_RECHARGE_SCENE.create(HallConstants::SHOP_WEALTH)) addChild(shop);
}

// The close button and the tabs are not among these: the dialog can be closed during a draw, and
// switchTo turns a change of wheel away with a toast.
void NewLotteryLayer::enableLotteryBtns(bool enable) {
    for (const char* name : {"lottery_btn", "rule_btn", "right_top_btn"}) child<Button>(name)->setEnabled(enable);
}

bool NewLotteryLayer::hasLotteryItem(int itemId) const { return getHitItemIdx(itemId).has_value(); }

// The result counts from 1, as the layout and LotterySpin do, so callers subtract 1 to reach the
// prize. An item found in two slots gives the first of them.
std::optional<std::size_t> NewLotteryLayer::getHitItemIdx(int itemId) const {
    for (std::size_t i = 0; i < _lotteries.size(); ++i)
        if (_lotteries[i].LotteryItemId == itemId) return i + 1;
    return std::nullopt;
}

}  // namespace qx
