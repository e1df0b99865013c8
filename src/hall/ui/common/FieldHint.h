// A form field's hint: a label over the field that goes when its editing begins and comes back when the field is
// left empty.
#pragma once

#include "engine/ui/EditBox.h"

namespace qx {

inline void linkFieldHint(EditBox* box, Node* hint) {
    box->onEdit({box, [box, hint](EditBox::EditEvent event) {
                     if (event == EditBox::EditEvent::Began) hint->setVisible(false);
                     if ((event == EditBox::EditEvent::Ended || event == EditBox::EditEvent::Return) &&
                         box->text().empty())
                         hint->setVisible(true);
                 }});
}

}  // namespace qx
