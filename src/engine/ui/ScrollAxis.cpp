/*
 * Keeps one offset and moves it in advance() by the finger's averaged speed, a timed glide or a
 * coast that friction slows. While held, drag() moves the offset at once and advance() only turns
 * the distance gathered since the last frame into a speed. Release and coasting both end in
 * springBack(), which glides home if the offset lies outside the range.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

constexpr float OVERSCROLL_FOLLOW = 0.4f;  // the share of the finger's way that content follows past its end
constexpr float SPEED_MEMORY = 0.05f;      // seconds over which the finger's speed is averaged
constexpr float FRICTION = 3.5f;           // per second
constexpr float OVERSCROLL_FRICTION = 40;
constexpr float REST_SPEED = 30;
constexpr float MAX_SPEED = 4000;
constexpr float SPRING_SECONDS = 0.3f;

}  // namespace

float ScrollAxis::clamped(float offset) const { return std::clamp(offset, 0.f, _range); }

void ScrollAxis::setRange(float range) {
    range = std::max(range, 0.f);
    if (range == _range) return;
    _range = range;
    if (_glide) _glide->to = clamped(_glide->to);
    // Under a finger the offset stays where it is, even outside the new range; release() then
    // springs it back.
    if (!_held) _offset = clamped(_offset);
}

void ScrollAxis::jumpTo(float offset) {
    _glide.reset();
    _velocity = 0;
    _offset = clamped(offset);
}

void ScrollAxis::glideTo(float offset, float seconds) {
    if (seconds <= 0) return jumpTo(offset);
    _velocity = 0;
    _glide = Glide{_offset, clamped(offset), seconds};
}

void ScrollAxis::brake() {
    if (!_glide) springBack();
}

void ScrollAxis::hold() {
    _glide.reset();
    _velocity = _dragged = 0;
    _held = true;
}

void ScrollAxis::drag(float distance) {
    _dragged += distance;
    const float wanted = _offset + distance;
    // The limits widen to the present offset, so content already past an end does not snap back.
    // With a range of 100, a drag of 30 from 90 gives 100 + 20 * 0.4 = 108, and 10 more give 112.
    const float inside = std::clamp(wanted, std::min(_offset, 0.f), std::max(_offset, _range));
    _offset = inside + (_bounce ? (wanted - inside) * OVERSCROLL_FOLLOW : 0);
}

void ScrollAxis::release() {
    _held = false;
    _velocity = std::clamp(_velocity, -MAX_SPEED, MAX_SPEED);
    if (_offset != clamped(_offset) || std::abs(_velocity) < REST_SPEED) springBack();
}

void ScrollAxis::springBack() {
    _velocity = 0;
    // glideTo clamps its target, so the present offset as target means the nearest end.
    if (_offset != clamped(_offset)) glideTo(_offset, SPRING_SECONDS);
}

void ScrollAxis::advance(float elapsed) {
    if (elapsed <= 0) return;
    if (_held) {
        // The old speed keeps a share that shrinks with time, about 37% after 0.05 seconds, so a
        // finger that rests before lifting flings little, whatever the frame rate.
        _velocity = std::lerp(_dragged / elapsed, _velocity, std::exp(-elapsed / SPEED_MEMORY));
        _dragged = 0;
    } else if (_glide) {
        _glide->elapsed += elapsed;
        const float left = std::max(1 - _glide->elapsed / _glide->seconds, 0.f);
        // The cube makes the glide slow down towards its target: at half the time an eighth of the
        // way is left.
        _offset = std::lerp(_glide->to, _glide->from, left * left * left);
        if (left == 0) _glide.reset();
    } else if (_velocity != 0) {
        coast(elapsed);
    }
}

void ScrollAxis::coast(float elapsed) {
    const float friction = _offset == clamped(_offset) ? FRICTION : OVERSCROLL_FRICTION;
    const float kept = std::exp(-friction * elapsed);
    // The exact way covered under decaying speed, so the length of a frame does not change how far
    // content coasts.
    _offset += _velocity * (1 - kept) / friction;
    _velocity *= kept;
    if (!_bounce && _offset != clamped(_offset))
        jumpTo(_offset);
    else if (std::abs(_velocity) < REST_SPEED)
        springBack();
}

}  // namespace qx
