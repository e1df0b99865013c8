/*
 * Plays the first login's gift as a chain of animations, each step started by the end of the one
 * before. The start animation leads into a waiting loop and a timer; a press or the timer opens
 * the gift, and the reward dialog follows shortly after. The dialog's button event closes this
 * layer. The lobby is told of the full-screen layer on entering and on closing.
 */
#include "hall/ui/hall/HallLoginRewardsLayer.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/hall/HallAniHelper.h"

namespace qx {

using namespace HallEventType;
namespace Skeleton = HallUIDefine::Skeleton;

HallLoginRewardsLayer::HallLoginRewardsLayer() : QxBaseLayerColor(HallUIDefine::Csb::FIRST_LOGIN_REWARDS_LAYER) {}

void HallLoginRewardsLayer::onInit() {
    setColor(BLACK);
    setOpacity(255);
    setTouchEnabled(true);
}

void HallLoginRewardsLayer::onMemberAsigned() { _openBtn = child<Button>("btn_open"); }

void HallLoginRewardsLayer::onLinkBtnCallBack() {
    onClick(_openBtn, [this] { onOpenRewards(); });
}

void HallLoginRewardsLayer::onNodeLoaded() {
    Layout* light = HallAniHelper::createSkeletion(Skeleton::FIRST_LOGIN_BTN_ANIM.path);
    // The light is clipped by a sprite of the button's own picture, so it shines only within the
    // button's shape.
    _openBtn->addChild(HallAniHelper::makeClipSkeletion(_openBtn->contentSize().center(),
                                                        create<Sprite>(_openBtn->pictureName()), light));
    if (theDirector->showsDecorations())
        light->runAction(act::forever(
            act::sequence({act::call(light, [light] { light->play(Skeleton::FIRST_LOGIN_BTN_ANIM.anim); }),
                           act::delay(light->duration(Skeleton::FIRST_LOGIN_BTN_ANIM.anim) + LIGHT_PAUSE)})));

    _gift = HallAniHelper::createSkeletion(Skeleton::FIRST_LOGIN_ANIM.path);
    const Vec2 button = _openBtn->convertToWorldSpace(_openBtn->contentSize().center());
    _gift->setPosition(theDirector->visibleSize().width / 2,
                       button.y + _openBtn->contentSize().height / 2 + GIFT_ABOVE_BUTTON);
    addChild(_gift);
    // The waiting loop's name matches neither branch, so its rounds have no effect here.
    _gift->onComplete(
        {this, [this](const std::string& animation) {
             if (animation == Skeleton::FIRST_LOGIN_ANIM.animStart) {
                 _gift->loop(Skeleton::FIRST_LOGIN_ANIM.animWait);
                 delayPerform(AUTO_OPEN_SECONDS, TAG_AUTO_OPEN, [this] { onOpenRewards(); });
             } else if (animation == Skeleton::FIRST_LOGIN_ANIM.animOpen) {
                 runAction(act::sequence({act::delay(REWARDS_DELAY), act::call(this, [this] { playRewardsAnim(); })}));
             }
         }});
    _gift->play(Skeleton::FIRST_LOGIN_ANIM.animStart);
}

void HallLoginRewardsLayer::registEvent() {
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { onCloseView(); });
}

void HallLoginRewardsLayer::onEnter() { theHallEventMgr->sendUiHandler(EVENT_HALL_POP_FULL_LAYER); }

void HallLoginRewardsLayer::onOpenRewards() {
    // A press and the timer may both arrive; the first one wins, and the gift opens once.
    if (std::exchange(_opened, true)) return;
    stopDelayPerform(TAG_AUTO_OPEN);
    _gift->play(Skeleton::FIRST_LOGIN_ANIM.animOpen);
    _openBtn->setVisible(false);
}

void HallLoginRewardsLayer::playRewardsAnim() {
    RewardList rewards;
    // The rewards shown come from the configuration, one entry for each configured reward.
    for (const LoginReward& reward : theConfigMgr->getLoginRewards())
        GameClientLibUtil::rewardConfig(rewards, reward.count, reward.icon, reward.name);
    // The gift opens by itself after a while, under a tap that may be on its way to the button.
    ReceiveRewardsLayer::show(std::move(rewards))->holdTapsWhileRevealing();
}

void HallLoginRewardsLayer::onCloseView() {
    theHallEventMgr->sendUiHandler(EVENT_CLOSE);
    theHallEventMgr->sendUiHandler(EVENT_HALL_EXIT_FULL_LAYER);
    // Removal comes last, as the layer may not outlive it; the events are sent while it is still
    // whole.
    removeFromParent();
}

}  // namespace qx
