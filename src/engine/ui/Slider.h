// A bar from left to right whose percentage the player sets by touching or dragging it.
#pragma once

#include "engine/ui/ProgressBar.h"

namespace qx {

class Slider : public ProgressBar {
public:
    Slider();

    void setThumbPicture(std::string_view name);
    // For the player's changes only; the handler may correct the value with setPercent.
    void onChange(Callback<void(float percent)> handler) { _changeHandler = std::move(handler); }
    // The finger was lifted, wherever.
    void onRelease(Callback<void(float percent)> handler) { _releaseHandler = std::move(handler); }

    bool hitTest(Vec2 world) const override;

protected:
    bool handleTouch(const Touch& touch) override;
    void draw(Canvas& canvas) override;

private:
    Rect thumbBox() const;

    Picture _thumb;
    Callback<void(float)> _changeHandler;
    Callback<void(float)> _releaseHandler;
};

}  // namespace qx
