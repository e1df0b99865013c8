// What a page of the sub-lobby tells the frame around it: which controls to show, its title, and when a change of
// pages begins and ends for it. Every answer has a default, so a page overrides only what it needs.
#pragma once

#include "engine/Node.h"
#include "engine/PixelArea.h"

#include <optional>

namespace qx {

class ImageView;

// The box of a node of a page in the page's own space, as boardContent() gives it, wherever the page slides.
inline Rect boxInPage(const Node* page, const Node* node) {
    const Rect box = node->worldBox();
    const Vec2 origin = page->convertToWorldSpace({0, 0});
    return {box.x - origin.x, box.y - origin.y, box.width, box.height};
}

// The box that the visible ones of the nodes take together in the page, or none.
inline std::optional<Rect> boxInPage(const Node* page, const std::vector<Node*>& nodes) {
    std::optional<Rect> whole;
    for (const Node* node : nodes)
        if (node->isVisible()) whole = whole ? uniteBoxes(*whole, boxInPage(page, node)) : boxInPage(page, node);
    return whole;
}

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
    // Where the page's tiles lie at rest, in the page's own space, which the board narrows to fit in a window wider
    // than they fill; none for a page whose board spans the window.
    virtual std::optional<Rect> boardContent() const { return std::nullopt; }
};

}  // namespace qx
