// The turn of the wheel's pointer: it speeds up, keeps its top speed for at least three seconds and until the drawn
// slot is three ahead, slows down and stops exactly on that slot. The slot under the pointer leads a trail of lit
// slots. The stop is found by the arc that a frame covers, so that no frame, however long, passes over it.
#pragma once

#include <optional>

namespace qx {

class LotterySpin {
public:
    static constexpr double ANI_PROTECT_DURATION = 3;
    static constexpr double ANI_ACC_DURATION = 0.2;
    static constexpr double ANI_SLOWDOWN_DURATION = 0.3;
    static constexpr double ANI_START_SPEED = 200;
    static constexpr double ANI_HIGHT_SPEED = 600;
    static constexpr double ANI_MINI_SPEED = 100;
    static constexpr int ANI_MAX_ITEM = 10;
    static constexpr int ANI_MAX_ROTATE = 360;
    static constexpr int ANI_ROTATE_PER_ITEM = 36;
    static constexpr int ANI_STOP_ITEM_DET = 3;

    struct Frame {
        bool litChanged = false;
        bool stopped = false;
    };

    // Slot numbers outside 1 to 10 taken round the ring.
    static int wrap(int slot);
    static double stopAngle(int slot) { return (wrap(slot) - 1) * ANI_ROTATE_PER_ITEM; }
    // The slot for a pointer angle; 0 for the angle 0 itself.
    static int slotAt(double angle);

    void reset();
    // The drawn slot, once the answer names it; the pointer keeps turning until then.
    void setTarget(int slot) { _aniTargetIdx = wrap(slot); }
    Frame advance(double dt);

    int litSlot() const { return _curAniItemIdx; }
    int target() const { return _aniTargetIdx; }
    double angle() const { return _curArrowRotate; }
    double speed() const { return _aniRotateSpeed; }
    double elapsed() const { return _aniTime; }
    bool isSlowingDown() const { return _isAniSlowdown; }

private:
    int _curAniItemIdx = 0;
    double _curArrowRotate = 0;
    double _aniRotateSpeed = ANI_START_SPEED;
    double _aniTime = 0;
    double _aniProtectTime = ANI_PROTECT_DURATION;
    int _aniTargetIdx = 0;
    bool _isAniSlowdown = false;
};

}  // namespace qx
