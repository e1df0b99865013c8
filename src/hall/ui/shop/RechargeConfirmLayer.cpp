/*
 * Fills one of the layout's two boxes and hides the other, with boxName telling the buttons and
 * the enter animation which one is in use.
 */
#include "hall/ui/shop/RechargeConfirmLayer.h"

namespace qx {

void RechargeConfirmLayer::onMemberAsigned() {
    setShown("vc_box", _box == Box::Vc);
    setShown("pay_box", _box == Box::Pay);
    if (_box == Box::Vc) {
        setText("vc_box/vc_text", _words.first);
        setText("vc_box/name_text", _words.second);
        return;
    }
    setText("pay_box/name_text", _words.first);
    setShown("pay_box/target_node", _words.target.has_value());
    if (!_words.target) return;
    setText("pay_box/target_node/vc_text", _words.second);
    setText("pay_box/target_node/target_text", *_words.target);
}

void RechargeConfirmLayer::onLinkBtnCallBack() {
    const std::string box = boxName();
    closeOnTapOutside(box);
    onClick(box + "/close_btn", [this] { onClose(); });
    onClick(box + "/cancel_btn", [this] { onClose(); });
    onClick(box + "/ok_btn", [this] {
        // The callback is moved out first because removing the layer may destroy it together with
        // _onOk.
        Callback<> onOk = std::move(_onOk);
        removeFromParent();
        if (onOk) onOk();
    });
}

}  // namespace qx
