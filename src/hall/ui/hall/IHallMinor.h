// What a page of the sub-lobby tells the frame around it: which controls to show, its title, and when a change of
// pages begins and ends for it. Every answer has a default, so a page overrides only what it needs.
#pragma once

namespace qx {

class ImageView;

class IHallMinor {
public:
    virtual ~IHallMinor() = default;

    virtual bool isSupportBackBtn() const { return true; }
    virtual bool isSupportLayerTitle() const { return true; }
    virtual bool isSupportFastQuick() const { return true; }
    // True when the page acted on the frame's quick-start button.
    virtual bool dispatchFastQuickClicked() { return false; }
    virtual void dispatchLayerTitle(ImageView* /*titleImage*/) {}
    // Before the page leaves by the back button or key.
    virtual void onBackLayer() {}
    virtual void onTransformAniBegan() {}
    virtual void onTransformAniFinished() {}
};

}  // namespace qx
