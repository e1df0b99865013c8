// The base of modal dialogs: a dimming layer that takes every touch and the back key, with the shared pop-in and
// pop-out, built through the loader's chain of hooks around its layout.
#pragma once

#include "engine/Layer.h"
#include "hall/ui/base/BaseNodeLoader.h"

namespace qx {

// What makes a dialog modal; dialogs derive from DialogBase below.
class ModalLayer : public Screen<LayerColor> {
public:
    // A dialog that keeps this name is taken away when the lobby server has become ready (HallScene).
    static constexpr const char* NAME = "DialogBase";
    static constexpr Color DIM = BLACK.withAlpha(191);
    static constexpr Color CLEAR = BLACK.withAlpha(0);

    explicit ModalLayer(Color color = DIM);

    // Off, the back key goes to whatever lies below. setTouchEnabled does the same for touches.
    void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }

    // What the back key and a tap outside the panel do. By default the dialog goes at once; most call dismiss().
    virtual void onClose() { removeFromParent(); }

    // Centres the node on the screen and pops it in.
    virtual void showEnterAnimation(Node* node, Callback<> onDone = {});
    // Pops the node out, calls onDone and removes the dialog. Meanwhile the dialog takes no input, and further calls
    // do nothing.
    virtual void runCloseAnimationAndRemove(Node* node, Callback<> onDone = {});
    // The usual way to close: the click sound, then the pop-out of _rootNode.
    void dismiss(Callback<> onDone = {});
    bool isClosing() const { return _closing; }
    // This dialog's close button gives way while the other dialog lies over it, so that no two close buttons stand
    // side by side; it comes back when the other goes.
    void yieldClose(std::string_view closeName, Node* over);
    // The same for the whole panel, under another dialog of nearly its size, whose frame it would double.
    void yieldPanel(std::string_view panelName, Node* over) { yieldClose(panelName, over); }
    // While the panel grows in, it is not yet where and as large as it will stand.
    bool isPoppingIn() const;

protected:
    // A tap outside the named widget calls onClose.
    void closeOnTapOutside(std::string_view panelName) { _panel = child(panelName); }

    // Sees the touches that no widget of the dialog took.
    virtual void onTouchEnded(const Touch& touch);
    virtual void onKeyBack() { onClose(); }

    bool handleTouch(const Touch& touch) override;
    bool onBackKey() override;
    // The log names each dialog and page as it comes and goes, so that what a player saw can be followed there.
    void beforeEnter() override;
    void beforeExit() override;

private:
    Weak<Node> _panel;
    Weak<Node> _poppedIn;
    bool _keyboardEnabled = true;
    bool _closing = false;
};

// A dialog loads the layout that it is given after onInit; one without a path loads its own there.
class DialogBase : public BaseNodeLoader<ModalLayer> {
public:
    explicit DialogBase(std::string_view layoutPath = {}, Color color = DIM) : BaseNodeLoader(layoutPath) {
        setColor(color);
        setOpacity(color.a);
    }
    explicit DialogBase(Color color) : DialogBase({}, color) {}
};

}  // namespace qx
