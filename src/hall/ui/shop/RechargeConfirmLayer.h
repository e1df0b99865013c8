// The question before a purchase of the shop's currency pages: to spend VC on a package, or to pay money for one,
// naming what the VC will then buy. OK hands the answer back; cancel and the back key only close it.
#pragma once

#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class RechargeConfirmLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RechargeConfirmLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_confirm_layer.csb";

    enum class Box { Vc, Pay };
    struct Words {
        std::string first;   // the VC amount, or the package with its price
        std::string second;  // the package's name; for a payment, the VC that the target then costs
        std::optional<std::string> target;
    };

    RechargeConfirmLayer(Box box, Words words, Callback<> onOk)
        : DialogBase(RESOURCE_FILENAME), _box(box), _words(std::move(words)), _onOk(std::move(onOk)) {}

    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(child(boxName())); }
    const char* boxName() const { return _box == Box::Vc ? "vc_box" : "pay_box"; }

    Box _box;
    Words _words;
    Callback<> _onOk;
};

}  // namespace qx
