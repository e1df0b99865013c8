// The base of everything that a player can press or read: an enabled state, touch and click handlers, and a size
// that follows the content until one is given. Anchored at its centre.
#pragma once

#include "engine/Director.h"
#include "engine/ui/Placement.h"

namespace qx {

// Sent by a click on a widget that asks for the sound; the application plays it.
inline constexpr EngineEvent<> EVENT_CLICK_SOUND{"click sound"};

class Widget : public Placed<Node> {
public:
    Widget();

    // A disabled widget, and every widget inside it, lets touches through.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Looks disabled when off, but still answers.
    bool isBright() const { return _bright && _enabled; }
    void setBright(bool bright);
    // A finger is down on it.
    bool isPressed() const { return _pressed; }

    // Both switch touch on and replace the earlier handler. A touch that is lifted outside arrives as Cancelled.
    void onClick(Callback<> handler);
    void onTouch(Callback<void(const Touch&)> handler);
    void setClickSound(bool sound) { _clickSound = sound; }
    // Whether a click does something: a picture with a handler is pressed as a button is.
    bool answersClicks() const { return static_cast<bool>(_clickHandler); }
    // How much the widget and its children grow while pressed; 0.1 is a tenth.
    void setZoomScale(float zoom) { _zoomScale = zoom; }

    // As Node's, but it fixes the size even if the content happens to have that size now.
    void setContentSize(Size size) { setFixedSize(size.width, size.height); }
    // Fixes the sides that are given and lets the others follow the content.
    void setFixedSize(std::optional<float> width, std::optional<float> height);
    void useNaturalSize() { setFixedSize({}, {}); }
    std::optional<float> fixedWidth() const { return _fixedWidth; }
    std::optional<float> fixedHeight() const { return _fixedHeight; }

protected:
    // The size of the content, given the fixed sides; call refresh() when the content has changed.
    virtual Size measure() { return {}; }
    void refresh();
    // Before the click handler.
    virtual void onClicked() {}
    virtual void onResized() {}
    bool acceptsTouches() const;

    bool handleTouch(const Touch& touch) override;
    void drawTree(Canvas& canvas) override;
    bool drawsChildrenPlainly() const override { return _zoomProgress == 0 && Node::drawsChildrenPlainly(); }
    void onContentSizeChanged() final;
    void resize(std::optional<float> width, std::optional<float> height) final;

private:
    void setPressed(bool pressed);
    void advanceZoom(double elapsed);

    Callback<> _clickHandler;
    Callback<void(const Touch&)> _touchListener;
    std::optional<float> _fixedWidth;
    std::optional<float> _fixedHeight;
    float _zoomScale = 0;
    float _zoomProgress = 0;
    TimerId _zoomTimer = TimerId::None;
    bool _enabled = true;
    bool _bright = true;
    bool _pressed = false;
    bool _clickSound = false;
    bool _refreshing = false;
};

}  // namespace qx
