/*
 * Links the lobby's VIP button to AristocratModule and to the layers that report on the VIP
 * record. Once the lobby is ready, the record's frozen state is copied into the module, where a
 * later successful payment clears it; each of the two moments can bring up a tip. A change of the
 * record may instead put a rewards layer on the running scene, whose badge explains itself in a
 * bubble after a long press.
 */
#include "plugin/qxPluginAristocrat/AristocratBtnLayer.h"

#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/Plugins.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/ShopRoutes.h"
#include "host/Myself.h"
#include "plugin/qxPluginAristocrat/AristocratCfg.h"
#include "plugin/qxPluginAristocrat/AristocratModule.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* PLUGIN = "Aristocrat";
constexpr float BUBBLE_PADDING_WIDTH = 10;
constexpr float BUBBLE_PADDING_HEIGHT = 20;
constexpr float BUBBLE_TAIL_X = 30;
// Wide enough for the longest list of privileges, the top level's, in three lines, which stand on the panel's paper.
constexpr float BUBBLE_WIDEST_TEXT = 520;
constexpr float BUBBLE_WIDTH_STEP = 10;

void openPanel() {
    if (Node* panel = requirePlugin(PLUGIN, "AristocratLayer")) theDirector->runningScene()->addChild(panel);
}

double secondsNow() { return static_cast<double>(theClock->nowMs()) / 1000; }

}  // namespace

void AristocratBtnLayer::onInit() { AristocratModule::get().initModule(); }

void AristocratBtnLayer::onMemberAsigned() {
    child<Button>("btn")->setPicture("plugin/qxPluginAristocrat/res/aristocrat_btn.png");
    setContentSize(_rootNode->contentSize());
}

void AristocratBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] { openPanel(); });
}

void AristocratBtnLayer::registEvent() {
    listen(EVENT_HALL_PLAZA_INITED, [this] { onPlazaInited(); });
    listen(EVENT_UPDATE_ARISTOCRAT_INFO,
           [](int schemeId, const std::vector<int>& packageIds, const AristocratInfo& previous) {
               // The reward is worked out from the record as it was before the change; an empty
               // result means that there is nothing to show.
               if (auto rewards = AristocratModule::get().getAristocratReward(schemeId, packageIds, previous))
                   theDirector->runningScene()->add<AristocratRewardsLayer>(std::move(*rewards));
           });
    listen(EVENT_IAP_PLUGIN_CALL_BACK,
           [this](PayResultCode code, const PayMessage&, PayPlugin*, std::optional<int>) { onPayResult(code); });
}

void AristocratBtnLayer::onPlazaInited() {
    const AristocratInfo* record = theMyself->GetAristocratInfoById(AristocratCfg::schemeId);
    AristocratModule& module = AristocratModule::get();
    // A user without a record counts as not frozen.
    module.setFrozenState(record && record->isFrozen);
    if (module.getFrozenState() && module.isShowFrozenTip()) add<AristocratFrozenTipLayer>(true);
}

// Any payment counts as lifting the freeze: the record is not read again.
void AristocratBtnLayer::onPayResult(int code) {
    AristocratModule& module = AristocratModule::get();
    // Only a payment made while the module holds the frozen state matters. The state is cleared
    // before the tip is added, so the next successful payment brings no second tip.
    if (!module.getFrozenState() || code != kPaySuccess) return;
    module.setFrozenState(false);
    add<AristocratFrozenTipLayer>(false);
}

void AristocratFrozenTipLayer::onMemberAsigned() {
    setShown("forzenBg", _isFrozen);
    setShown("unfreezeBg", !_isFrozen);
}

void AristocratFrozenTipLayer::onLinkBtnCallBack() {
    onClick("forzenBg/btn", [this] {
        ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_VC);
        removeFromParent();
    });
    onClick("unfreezeBg/btn", [this] {
        openPanel();
        removeFromParent();
    });
}

void AristocratFrozenTipLayer::onEnter() {
    after(DELAY_HIDE_TIME, [this] {
        stopAllActions();
        removeFromParent();
    });
}

void AristocratRewardsLayer::onMemberAsigned() {
    // The bubble starts hidden; showInstruction brings it up, and onClose reads its visibility to
    // decide what to close.
    setShown("instruction_bg", false);
    if (auto* ok = tryFind<Widget>(_rootNode, "btn_ok")) onClick(ok, [this] { onClose(); });
}

void AristocratRewardsLayer::onEnter() {
    ReceiveRewardsLayer::onEnter();
    if (Node* mark = tryFind(child("fileNode_title"), "img_zy")) mark->setVisible(false);
}

void AristocratRewardsLayer::onClose() {
    // While the bubble is open, closing takes away the bubble alone; the next close ends the
    // layer.
    if (child("instruction_bg")->isVisible()) return setShown("instruction_bg", false);
    ReceiveRewardsLayer::onClose();
}

Node* AristocratRewardsLayer::makeItem(const RewardConfigItem& reward) {
    Node* item = ReceiveRewardsLayer::makeItem(reward);
    // Rewards without an instruction keep the base layer's look and take no touch. The others are
    // drawn by their picture, so the atlas is hidden.
    if (reward.instruction.empty()) return item;
    seek(item, "wealth_atlas")->setVisible(false);
    auto* picture = seek<Widget>(item, "wealth_img");
    // The hold is measured between press and release, so the bubble comes when the finger lifts: a
    // touch of 0.3 seconds does nothing, one of 0.6 opens it. The instruction is copied into the
    // handler, which outlives this call and its reward argument.
    picture->onTouch({this, [this, item, instruction = reward.instruction](const Touch& touch) {
                          if (touch.phase == TouchPhase::Began) _itemTouchTime = secondsNow();
                          if (touch.phase == TouchPhase::Ended && secondsNow() - _itemTouchTime > LONG_PRESS)
                              showInstruction(item, instruction);
                      }});
    return item;
}

void AristocratRewardsLayer::showInstruction(Node* item, const std::string& instruction) {
    // The privileges are a list: each line holds whole ones, so that none is split over two lines, and the lines
    // are as even as their number allows, the bubble no wider than it needs.
    auto* text = child<Text>("instruction_bg/instruction_text");
    // Counts line breaks, one fewer than the lines, which is enough to compare two widths.
    const auto lines = [&](float width) {
        return std::ranges::count(breakBetweenItems(instruction, text->style(), width), '\n');
    };
    // The width shrinks in steps of 10 for as long as the text needs no more breaks than at the
    // widest. If 430 still does and 420 adds a line, 430 stays. The lower bound ends the loop for
    // a text that would never gain a line.
    float width = BUBBLE_WIDEST_TEXT;
    while (width > BUBBLE_WIDTH_STEP && lines(width - BUBBLE_WIDTH_STEP) == lines(BUBBLE_WIDEST_TEXT))
        width -= BUBBLE_WIDTH_STEP;
    text->setFixedSize(width, {});
    text->setText(breakBetweenItems(instruction, text->style(), width));
    auto* bubble = child<Widget>("instruction_bg");
    // Measured after the broken text is set, since the bubble takes its size from it.
    const Size size = text->contentSize();
    bubble->setContentSize({size.width + BUBBLE_PADDING_WIDTH, size.height + BUBBLE_PADDING_HEIGHT});
    text->setPosition(bubble->contentSize().width / 2, bubble->contentSize().height / 2);
    // The tail, at the bubble's lower left, points at the middle of the badge held.
    const Node* badge = seek(item, "wealth_img");
    // The badge and the bubble hang under different parents, so the badge's middle goes through
    // world space into the bubble's own parent.
    const Vec2 at = bubble->parent()->convertToNodeSpace(badge->convertToWorldSpace(badge->contentSize().center()));
    // Needs the bubble's final size. A bubble 300 wide is placed 120 to the right of the badge's
    // middle: half its width less the tail's 30.
    bubble->setPosition(at.x - BUBBLE_TAIL_X + bubble->contentSize().width / 2, at.y + bubble->contentSize().height / 2);
    bubble->setVisible(true);
}

}  // namespace qx
