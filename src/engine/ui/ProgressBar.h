// Shows a share of its picture, from one side or as a clock hand sweeps, over an optional track.
#pragma once

#include "engine/ui/ImageView.h"

namespace qx {

class ProgressBar : public ImageView {
public:
    // The way that it grows. Radial goes clockwise from the top; RadialReverse the other way round.
    enum class Direction { Right, Left, Up, Down, Radial, RadialReverse };

    // From 0 to 100; anything else is brought within that.
    float percent() const { return _percent; }
    void setPercent(double percent);
    void setDirection(Direction direction);
    void setTrackPicture(std::string_view name);

protected:
    void draw(Canvas& canvas) override;
    // It draws more, or less, than its picture.
    bool hidesBounds() const override { return false; }

private:
    Rect filledBox() const;
    void drawRadial(Canvas& canvas) const;

    Picture _track;
    Direction _direction = Direction::Right;
    float _percent = 100;
};

}  // namespace qx
