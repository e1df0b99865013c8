// A box or switch that a click turns on and off. setPicture sets how it looks when off.
#pragma once

#include "engine/ui/ImageView.h"

namespace qx {

class CheckBox : public ImageView {
public:
    CheckBox() { setTouchEnabled(true); }

    bool isSelected() const { return _selected; }
    // Does not call the handler.
    void setSelected(bool selected);
    void onChange(Callback<void(bool selected)> handler) { _changeHandler = std::move(handler); }

    // When selected, the mark is drawn over the box and the selected picture in its place.
    void setMarkPicture(std::string_view name);
    void setSelectedPicture(std::string_view name);

protected:
    void onClicked() override;
    void draw(Canvas& canvas) override;
    // It draws more, or less, than its picture.
    bool hidesBounds() const override { return false; }

private:
    Picture _mark;
    Picture _selectedPicture;
    Callback<void(bool)> _changeHandler;
    bool _selected = false;
};

}  // namespace qx
