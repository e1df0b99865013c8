/*
 * Moves the wheel's arrow frame by frame: the speed rises, holds, then falls as the target slot
 * nears, until the arrow lands exactly on its stop angle. The caller must stop advancing after a
 * stopped frame, since the next one would carry the arrow on.
 */
#include "plugin/qxPluginNewLottery/LotterySpin.h"

#include <algorithm>
#include <cmath>

namespace qx {

// Slots count from 1: slot 0 becomes ANI_MAX_ITEM, and ANI_MAX_ITEM + 1 becomes 1.
int LotterySpin::wrap(int slot) { return ((slot - 1) % ANI_MAX_ITEM + ANI_MAX_ITEM) % ANI_MAX_ITEM + 1; }

int LotterySpin::slotAt(double angle) { return static_cast<int>(std::ceil(angle / ANI_ROTATE_PER_ITEM)); }

void LotterySpin::reset() { *this = LotterySpin(); }

LotterySpin::Frame LotterySpin::advance(double dt) {
    Frame frame;
    _aniProtectTime -= dt;
    _aniTime += dt;
    if (_aniTime < ANI_ACC_DURATION)
        _aniRotateSpeed = std::min(ANI_HIGHT_SPEED,
                                   _aniRotateSpeed + (ANI_HIGHT_SPEED - ANI_START_SPEED) * dt / ANI_ACC_DURATION);
    // Target 0 means that none is set yet, so the wheel keeps turning. Braking starts only
    // ANI_STOP_ITEM_DET slots before the target, which leaves room to slow down.
    if (!_isAniSlowdown && _aniProtectTime <= 0 && _aniTargetIdx != 0 &&
        wrap(_curAniItemIdx + ANI_STOP_ITEM_DET) == _aniTargetIdx)
        _isAniSlowdown = true;
    if (_isAniSlowdown && _aniRotateSpeed > ANI_MINI_SPEED)
        _aniRotateSpeed = std::max(ANI_MINI_SPEED, _aniRotateSpeed - (ANI_HIGHT_SPEED - ANI_MINI_SPEED) * dt /
                                                                          ANI_SLOWDOWN_DURATION);
    const double step = dt * _aniRotateSpeed;
    // How far ahead the stop lies before this frame's move; reached when the move covers it.
    const double ahead = std::fmod(stopAngle(_aniTargetIdx) - _curArrowRotate + ANI_MAX_ROTATE, ANI_MAX_ROTATE);
    // The added full turn handles the wrap: if a turn is 360, a stop at 10 seen from 350 lies 20
    // ahead.
    const bool reached = _isAniSlowdown && ahead > 0 && ahead <= step;
    _curArrowRotate = reached ? stopAngle(_aniTargetIdx) : std::fmod(_curArrowRotate + step, ANI_MAX_ROTATE);
    const int lit = reached ? _aniTargetIdx : slotAt(_curArrowRotate);
    if (lit != _curAniItemIdx) {
        _curAniItemIdx = lit;
        frame.litChanged = true;
    }
    frame.stopped = reached;
    return frame;
}

}  // namespace qx
