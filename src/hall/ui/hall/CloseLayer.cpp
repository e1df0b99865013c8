/*
 * Lets two buttons dismiss the dialog, while the third ends the director with 0.
 */
#include "hall/ui/hall/CloseLayer.h"

#include "engine/Director.h"

namespace qx {

void CloseLayer::onInit() {
    loadRoot("ui/close_layer.csb");
    onClick("close_btn", [this] { onClose(); });
    onClick("cancel_btn", [this] { onClose(); });
    onClick("ok_btn", [] { theDirector->end(0); });
}

}  // namespace qx
