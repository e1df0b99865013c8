// On iOS the keyboard covers the lower half of the screen, so a dialog rises while one of its fields is edited.
#pragma once

#include "engine/ui/EditBox.h"
#include "hall/config/ConfigMgr.h"

namespace qx {

inline void shiftForKeyboard(Node* dialog, EditBox::EditEvent event, float points) {
    if (!dialog || theConfigMgr->GetPlatform() != Platform::Ios) return;
    if (event == EditBox::EditEvent::Began) dialog->setPositionY(dialog->position().y + points);
    if (event == EditBox::EditEvent::Return) dialog->setPositionY(dialog->position().y - points);
}

}  // namespace qx
