// Containers: a panel with a colour or a nine-slice picture behind its children, and one that lines them up.
#pragma once

#include "engine/Picture.h"
#include "engine/ui/Widget.h"

namespace qx {

class Panel : public Widget {
public:
    void setBackgroundColor(Color color, float cornerRadius = 0);
    void setBackgroundPicture(std::string_view name, const Insets& insets = {});

protected:
    void draw(Canvas& canvas) override;
    bool dims() const override;

private:
    Color _fill = BLACK.withAlpha(0);
    float _cornerRadius = 0;
    Picture _background;
    Insets _insets;
};

// Keeps its visible children in a row, a column or a grid, filled from the top left and centred in a fixed size.
class Stack : public Panel {
public:
    enum class Flow { Row, Column, Grid };

    explicit Stack(Flow flow = Flow::Row) : _flow(flow) {}

    void setGap(Vec2 gap) { _gap = gap; }
    void setAlign(Align align) { _align = align; }
    void setColumns(int columns) { _columns = std::max(columns, 1); }
    // Happens by itself every frame; call it to read positions or the size straight after a change.
    void arrange();

protected:
    void onCreate() override;
    void onEnter() override { arrange(); }
    void drawTree(Canvas& canvas) override;
    // Its children are placed as it is drawn.
    bool drawsChildrenPlainly() const override { return false; }
    Size measure() override { return _extent; }

private:
    // Measured from the top left, downwards.
    std::vector<Rect> slotsFor(const std::vector<Node*>& items) const;

    Flow _flow;
    Vec2 _gap;
    Align _align = Align::Center;
    int _columns = 1;
    Size _extent;
};

}  // namespace qx
