// How scrolled content moves along one axis: following a finger, coasting, springing back and gliding to a target.
// The offset is 0 at the content's start and range() at its end.
#pragma once

#include <optional>

namespace qx {

class ScrollAxis {
public:
    float offset() const { return _offset; }
    float range() const { return _range; }
    // Where the content is heading, or else where it is.
    float destination() const { return _glide ? _glide->to : _offset; }
    bool isMoving() const { return _glide || _velocity != 0; }
    bool isHeld() const { return _held; }

    void setRange(float range);
    void setBounce(bool bounce) { _bounce = bounce; }

    void jumpTo(float offset);
    void glideTo(float offset, float seconds);

    // Stops coasting, as a finger put down on it does.
    void brake();
    void hold();
    void drag(float distance);
    // Coasts on at the speed of the last moments of the drag.
    void release();

    void advance(float elapsed);

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    float clamped(float offset) const;
    void coast(float elapsed);
    void springBack();

    float _offset = 0;
    float _range = 0;
    float _velocity = 0;
    float _dragged = 0;  // since the last frame
    bool _held = false;
    bool _bounce = true;
    std::optional<Glide> _glide;
};

}  // namespace qx
