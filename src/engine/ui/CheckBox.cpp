/*
 * Keeps an on or off state that a click flips, and paints the picture for that state with the mark
 * on top when on.
 */
#include "engine/ui/CheckBox.h"

namespace qx {

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    invalidate();
}

void CheckBox::setMarkPicture(std::string_view name) {
    _mark = thePictures->get(name);
    invalidate();
}

void CheckBox::setSelectedPicture(std::string_view name) {
    _selectedPicture = thePictures->get(name);
    invalidate();
}

void CheckBox::onClicked() {
    setSelected(!_selected);
    // Called last, so the handler already finds the new state in isSelected.
    _changeHandler(_selected);
}

void CheckBox::draw(Canvas& canvas) {
    const auto shown = [this](const Picture& picture) { return picture && !isBright() ? picture.greyed() : picture; };
    paint(canvas, shown(_selected && _selectedPicture ? _selectedPicture : picture()));
    if (_selected) canvas.drawPicture(shown(_mark), {contentSize().center() - _mark.size().center(), _mark.size()});
}

}  // namespace qx
