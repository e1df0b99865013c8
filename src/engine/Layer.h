// Nodes as large as the screen: plain layers, colour layers and scenes.
#pragma once

#include "engine/Node.h"

namespace qx {

// Follows the screen's size until it is given another.
class Layer : public Node {
public:
    Layer();

protected:
    void onScreenResized() override;

private:
    Size _screenSize;
};

// Whether a colour painted over the screen is a dim: dark and see-through, lighter than a backdrop.
bool isDimming(Color paint);

// The colour's alpha becomes the node's opacity, which does not reach the children.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color);
    LayerColor(Color color, Size size);

    bool fillsBounds() const override { return true; }
    bool dims() const override { return isDimming(color().withAlpha(opacity())); }

protected:
    void draw(Canvas& canvas) override;
};

// The root of what is on the screen; see Director::replaceScene.
class Scene : public Layer {};

}  // namespace qx
