/*
 * Turns each thrown-prop event into a flight and a running count on the seat it hits.
 * onEventInteractiveItem2 checks both seats and the prop id, restarts the target's timer, then
 * adds a flight built from the two seat positions. The flight curves its picture to the landing
 * point and hands over to the hit layout, whose frame events show the hit and then remove the
 * flight. Count and timer are kept per target seat, so hits on different seats don't mix.
 */
#include "dravelune/views/seats/PropLayer.h"

#include "base/Log.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace qx::game {

namespace {

// An id without a row keeps its picture's own scale and lands it on the seat point, unmirrored; an
// empty optional leaves just that part alone.
constexpr PropPlacement PLACEMENTS[] = {
    {1023, true, 0.6F, Vec2{-50, 0}, Vec2{50, 0}},
    {1025, true, std::nullopt, Vec2{260, 0}, Vec2{-260, 0}},
    {1027, true, std::nullopt, std::nullopt, std::nullopt},
    {1028, false, std::nullopt, Vec2{0, 200}, std::nullopt},
};
constexpr int TOMATO = 1024;
constexpr float ARISTOCRAT_HIT_SCALE = 0.8F;
constexpr float ARISTOCRAT_TOP_DROP = 50;
constexpr float MY_SEAT_DROP = 30;
constexpr float SIDE_SEAT_RISE = 20;
constexpr Vec2 COUNT_PLACE{60, -35};
constexpr float COUNT_RISE = 35;
constexpr double COUNT_SECONDS = 2;

const PropPlacement* placementOf(int id) {
    for (const PropPlacement& row : PLACEMENTS)
        if (row.id == id) return &row;
    return nullptr;
}

const PropCfgItem* findProp(int id) {
    if (!theGameConfigMgr) return nullptr;
    for (PropGroup group : {PropGroup::Interactive, PropGroup::Aristocrat})
        for (const PropCfgItem& row : theGameConfigMgr->props(group))
            if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

// One flight

void PropAniBase::onCreate() {
    _animCfg = placementOf(_propInfo.id);
    _picture = add<ImageView>(_propInfo.imgPath);
    _picture->setVisible(false);
    _hit = loadLayout(_propInfo.aniPath);
    _hit->setVisible(false);
    addChild(_hit);
    autoFix();
}

// Prop 1023 thrown at view 2: the hit is scaled to 0.8 and the picture to 0.6, both are then
// mirrored, and the picture lands 50 to the right of the seat point. At any other view it lands 50
// to the left, unmirrored.
void PropAniBase::autoFix() {
    const bool aristocrat = _propInfo.id >= FIRST_ARISTOCRAT_PROP;
    if (!aristocrat) {
        if (_targetViewId == MY_VIEW) _destPos.y -= MY_SEAT_DROP;
        if (_targetViewId == ViewSeat{2} || _targetViewId == ViewSeat{4}) _destPos.y += SIDE_SEAT_RISE;
    } else {
        _hit->setScale(ARISTOCRAT_HIT_SCALE);
        if (_targetViewId == PARTNER_VIEW && _propInfo.id != TOMATO) _destPos.y -= ARISTOCRAT_TOP_DROP;
    }
    // The hit stays at the corrected seat point; imgOffset below moves only the end of the
    // picture's flight.
    _hit->setPosition(_destPos);
    _flightEnd = _destPos;
    if (!_animCfg) return;
    _flipped = _targetViewId == ViewSeat{2} && _animCfg->flipInRight;
    if (_animCfg->imgScale) _picture->setScale(*_animCfg->imgScale);
    if (_flipped) {
        // Mirroring comes after the scales are set because it takes its width from them. Negating
        // the absolute value gives a mirrored result whatever sign the layout held.
        _hit->setScaleX(-std::abs(_hit->scaleX()));
        _picture->setScaleX(-std::abs(_picture->scaleX()));
    }
    if (_animCfg->imgOffset)
        _flightEnd =
            _flightEnd + (_flipped && _animCfg->imgOffsetFlip ? *_animCfg->imgOffsetFlip : *_animCfg->imgOffset);
}

void PropAniBase::play() {
    // The bend takes the higher of the two heights. From (100, 400) to (300, 100) it is (300,
    // 400), so the prop goes out level and then drops; thrown back, it rises first and then levels
    // out.
    const Vec2 corner = _sourPos.y > _destPos.y ? Vec2{_destPos.x, _sourPos.y} : Vec2{_sourPos.x, _destPos.y};
    _picture->setPosition(_sourPos);
    _picture->setVisible(true);
    // Both listeners are in place before the hit plays. The hit layout has to fire event_end,
    // since that is what removes the flight.
    _hit->onFrameEvent("event_start", {this, [this] { _hit->setVisible(true); }});
    _hit->onFrameEvent("event_end", {this, [this] {
                                         _hit->setVisible(false);
                                         removeFromParent();
                                     }});
    _picture->runAction(
        act::sequence({act::bezierTo(FLIGHT_SECONDS, _sourPos, corner, _flightEnd), act::call(this, [this] {
                           _picture->setVisible(false);
                           _hit->play();
                           theAudio->playEffect(_propInfo.soundPath);
                       })}));
}

// The layer

void PropLayer::registEvent() {
    addEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, this,
             [this](ViewSeat from, ViewSeat to, int propId) { onEventInteractiveItem2(from, to, propId); });
}

void PropLayer::onCleanup() {
    // The timers' callbacks capture this layer, so none may outlive it.
    for (ViewSeat view : ALL_VIEWS)
        if (_schId[view]) cancel(*_schId[view]);
}

void PropLayer::onEventInteractiveItem2(ViewSeat from, ViewSeat to, int propId) {
    if (!isView(from) || !isView(to)) return;
    const PropCfgItem* prop = findProp(propId);
    if (!prop) return;
    // Each hit restarts the 5 seconds. Hits at 0, 4 and 8 seconds count 1, 2 and 3, and the count
    // returns to zero at 13; the first hit shows no number.
    if (_schId[to]) cancel(*_schId[to]);
    _schId[to] = after(RUN_SECONDS, [this, to] {
        _receiveCount[to] = 0;
        // Forgets the timer that has just fired, so the next hit doesn't cancel a spent id.
        _schId[to].reset();
    });
    if (++_receiveCount[to] > 1) showNum(to, _receiveCount[to]);
    auto* flight = create<PropAniBase>(*prop, seatNode(from)->position(), seatNode(to)->position(), to);
    child("ani_layout")->addChild(flight);
    flight->play();
}

Node* PropLayer::seatNode(ViewSeat view) { return child(format("player{}_node", number(view))); }

void PropLayer::showNum(ViewSeat view, int count) {
    auto* label = seek<AtlasText>(seatNode(view), "count_atlas");
    // A hit within the 2 seconds finds the label half risen and half faded. The rise is relative,
    // so without this reset each new count would start higher than the last.
    label->stopAllActions();
    label->setPosition(COUNT_PLACE);
    label->setOpacity(255);
    label->setVisible(true);
    label->setText(format(".{}", count));
    label->runAction(act::sequence(
        {act::spawn({act::moveBy(COUNT_SECONDS, {0, COUNT_RISE}), act::fadeOut(COUNT_SECONDS)}), act::hide()}));
}

}  // namespace qx::game
