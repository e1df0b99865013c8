/*
 * Turns the x of a touch, in the slider's own space, into a percentage of its width, and centres
 * the thumb at that same share.
 */
#include "engine/ui/Slider.h"

namespace qx {

Slider::Slider() {
    setTouchEnabled(true);
    setPercent(0);
}

void Slider::setThumbPicture(std::string_view name) {
    _thumb = thePictures->get(name);
    invalidate();
}

Rect Slider::thumbBox() const {
    const Vec2 center{contentSize().width * percent() / 100, contentSize().height / 2};
    return {center - _thumb.size().center(), _thumb.size()};
}

// The thumb's whole way can be touched, not only the thin bar.
bool Slider::hitTest(Vec2 world) const {
    // A thumb of 40 on a bar of 10 gives a reach of 15; the thumb's own box adds the half that
    // sticks out at 0 and 100 percent.
    const float reach = std::max(_thumb.size().height - contentSize().height, 0.f) / 2;
    const Vec2 local = convertToNodeSpace(world);
    return bounds().grown(reach).contains(local) || thumbBox().contains(local);
}

bool Slider::handleTouch(const Touch& touch) {
    if (!Widget::handleTouch(touch)) return false;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        // The place of the lift is not read, so the value of the last move stands.
        _releaseHandler(percent());
        return true;
    }
    const float before = percent();
    setPercent(100 * convertToNodeSpace(touch.location).x / contentSize().width);
    // Compares the stored percentages, so a finger that moves without changing the value reports
    // nothing.
    if (percent() != before) _changeHandler(percent());
    return true;
}

void Slider::draw(Canvas& canvas) {
    ProgressBar::draw(canvas);
    if (_thumb) canvas.drawPicture(isBright() ? _thumb : _thumb.greyed(), thumbBox());
}

}  // namespace qx
