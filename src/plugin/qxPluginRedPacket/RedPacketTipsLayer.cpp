/*
 * Runs a red-packet banner through one timed sequence of dropping, waiting, rising and removing
 * itself, which a swipe can cut short. The get button checks the user's wealth, sends the grab and
 * opens the dialog that waits for its answer.
 */
#include "plugin/qxPluginRedPacket/RedPacketTipsLayer.h"

#include "engine/Director.h"
#include "engine/Picture.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/routes/SocialRoutes.h"
#include "host/Myself.h"
#include "plugin/qxPluginRedPacket/CheckPacketLayer.h"
#include "plugin/qxPluginRedPacket/RedPacketModule.h"

namespace qx {

namespace {

constexpr int TAG_MOTION = 1;

}  // namespace

RedPacketTipsLayer::RedPacketTipsLayer(RedPacketNotice packet)
    : QxBaseNode(RESOURCE_FILENAME), _packet(std::move(packet)) {
    setName("RedPacketTipsLayer");
}

Node* RedPacketTipsLayer::show(const RedPacketNotice& packet) { return ROUTE_RED_PACKET_TIPS.open(packet); }

bool RedPacketTipsLayer::isSwipeAway(Vec2 start, Vec2 end) {
    // Both bounds are exclusive, and y grows upward: a rise of 30 or a move right of 100 keeps the
    // banner, while 31 or 101 sends it away.
    return end.y - start.y > SWIPE_UP || end.x - start.x > SWIPE_RIGHT;
}

void RedPacketTipsLayer::onMemberAsigned() {
    _height = child("bg_img")->contentSize().height - 40;
    setText("sender_name_text", GameClientLibUtil::getShortName(_packet.senderName, NAME_WIDTH));
    const Size screen = theDirector->visibleSize();
    setContentSize(_rootNode->contentSize());
    setAnchorPoint({0.5f, 0.5f});
    // The banner starts above the screen. With a picture 140 high _height is 100, so on a screen
    // 720 high its centre starts at 820, and the drop of 1.6 × 100 brings it to 660.
    setPosition({screen.width / 2, screen.height + _height});
}

void RedPacketTipsLayer::onLinkBtnCallBack() {
    onClick("get_btn", [this] { grab(); });
    child("bg_img")->setTouchHandler({this, [this](const Touch& touch) { return onTouch(touch); }});
}

void RedPacketTipsLayer::onEnter() {
    const float travel = TRAVEL * _height;
    runAction(act::sequence({act::moveBy(DROP_SECONDS, {0, -travel}), act::delay(SHOWN_SECONDS),
                             act::moveBy(LEAVE_SECONDS, {0, travel}), act::removeSelf()})
                  .tagged(TAG_MOTION));
}

void RedPacketTipsLayer::grab() {
    if (theMyself->GetWealth() < RedPacketModule::getOpLimitedWealth())
        return showToast(ClientString::STRING_PACKET_TAKE_WEALTH_TOO_LITTLE);
    theMicroServiceApi->requestRedPacketGrab(_packet.packetId);
    theDirector->runningScene()->addChild(create<CheckPacketLayer>(ModalLayer::DIM, _packet.packetId));
}

void RedPacketTipsLayer::leave() {
    if (std::exchange(_leaving, true)) return;
    // Without this the first sequence would go on moving the banner and add its own rise to this
    // one.
    stopActionByTag(TAG_MOTION);
    runAction(act::sequence({act::moveBy(LEAVE_SECONDS, {0, TRAVEL * _height}), act::removeSelf()}));
}

bool RedPacketTipsLayer::onTouch(const Touch& touch) {
    const Rect box = child("bg_img")->worldBox();
    // The assignment both remembers and returns whether the touch began on the picture. A swipe
    // must also end on it to count, as the next test shows.
    if (touch.phase == TouchPhase::Began) return _began = box.contains(touch.location);
    if (touch.phase == TouchPhase::Ended && _began && box.contains(touch.location) &&
        isSwipeAway(touch.start, touch.location))
        leave();
    return true;
}

}  // namespace qx
