#include "hall/ui/common/ReceiveRewardsLayer.h"


#include "base/Text.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ScrollView.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace qx {

namespace {

constexpr int ZORDER = 100;
constexpr float ITEM_GAP = 50;
constexpr double POP_INTERVAL = 0.3;
constexpr double POP_SECONDS = 0.386;
// How long rewards that appeared by themselves stay before a tap takes them: long enough for a tap that the player
// aimed at what stood there before, and for a glance at what he got.
constexpr double HELD_SECONDS = 1.2;
// The width that a count may take on its cell, inside the cell's rim.
constexpr float COUNT_ROOM = 144;

Action popItem(double delay) {
    return act::sequence({act::delay(delay), act::scaleTo(0.168, 1.3f), act::scaleTo(0.084, 0.9f),
                          act::scaleTo(0.062, 1.04f), act::scaleTo(0.048, 0.98f), act::scaleTo(0.024, 1)});
}

// A large picture shrinks into the slot; a small one grows, but not so far that it blurs.
void loadIntoSlot(ImageView* view, std::string_view path) {
    if (!thePictures->find(path)) return;
    const Size slot = view->contentSize();
    view->useNaturalSize();
    view->setPicture(path);
    const Size own = view->contentSize();
    view->setScale(
        std::min({slot.width / own.width, slot.height / own.height, HallUIDefine::MAX_SCALE_IN_REWARD_SHOW}));
}

}  // namespace

ReceiveRewardsLayer* ReceiveRewardsLayer::show(RewardList rewards) {
    return theDirector->runningScene()->add<ReceiveRewardsLayer>(std::move(rewards));
}

void ReceiveRewardsLayer::onInit() {
    loadRoot(_layout);
    closeOnTapOutside("receive_rewards_panel");
    _bandWidth = child("receive_rewards_panel")->contentSize().width;
    child("rewards_scrollview")->setTouchEnabled(false);
    _example = takeTemplate(child("example"));
    showPage();
}

// A page of fewer rewards has a shorter band, one reward's room less for each, so that one or two do not float in a
// band made for three; it is never narrower than the rewards' view. The band keeps its rounded ends inside a window
// narrower than it, as a 4:3 one.
void ReceiveRewardsLayer::fitBand(std::size_t count) {
    constexpr float BAND_MARGIN = 24;
    Node* band = child("receive_rewards_panel");
    const float pitch = _example.size().width + ITEM_GAP;
    const float view = child("rewards_scrollview")->contentSize().width;
    const float wanted =
        std::max(view, _bandWidth - static_cast<float>(PAGE_COUNT - std::min(count, PAGE_COUNT)) * pitch);
    const float room = theDirector->visibleSize().width - 2 * BAND_MARGIN;
    band->setContentSize({std::min(wanted, room), band->contentSize().height});
}

void ReceiveRewardsLayer::onEnter() {
    theAudioMgr->playMusic(AudioMgr::Sound::REWARDS);
    child<Layout>("fileNode_title")->play();
    child<Layout>("fileNode_gq")->loop();
}

void ReceiveRewardsLayer::onEnterTransitionFinish() {
    theDirector->runningScene()->removeChildByName("RechargePayLayer");
    // An opener that asked for a higher place has something there to cover.
    setZOrder(std::max(zOrder(), ZORDER));
}

void ReceiveRewardsLayer::onClose() {
    if (_showCount < _rewards.size()) return showPage();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK);
    removeFromParent();
}

void ReceiveRewardsLayer::showPage() {
    auto* view = child<ScrollView>("rewards_scrollview");
    view->removeAllItems();
    const std::size_t count = std::min(PAGE_COUNT, _rewards.size() - _showCount);
    fitBand(count);
    const Size item = _example.size();
    const float pitch = item.width + ITEM_GAP;
    const float left = std::floor((view->contentSize().width - count * pitch + ITEM_GAP) / 2);
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = view->addItem(makeItem(_rewards[_showCount++]));
        node->setPosition(left + i * pitch + item.width / 2, view->contentSize().height - item.height / 2);
        node->setScale(0);
        node->runAction(popItem(POP_INTERVAL * i));
    }
    _revealing = true;
    const double popped = POP_INTERVAL * static_cast<double>(std::max<std::size_t>(count, 1) - 1) + POP_SECONDS;
    after(popped + HELD_SECONDS, [this] { _revealing = false; });
}

void ReceiveRewardsLayer::onTouchEnded(const Touch& touch) {
    if (_holdTaps && _revealing) return;
    DialogBase::onTouchEnded(touch);
}

Node* ReceiveRewardsLayer::makeItem(const RewardConfigItem& reward) {
    Node* item = _example.make();
    if (!reward.img.empty()) loadIntoSlot(seek<ImageView>(item, "wealth_img"), reward.img);
    // A long count, as "×100000", shrinks to keep inside the cell's rim rather than reach across it.
    auto* count = seek<AtlasText>(item, "wealth_atlas");
    count->setText(format("/{}", reward.wealth));
    if (const float width = count->contentSize().width; width > COUNT_ROOM) count->setScale(COUNT_ROOM / width);
    if (!reward.name.empty()) seek<Text>(item, "rewards_name")->setText(reward.name);
    return item;
}

}  // namespace qx
