// The confirmation of a monthly limit's raise: who asks, for how much and on which day; on the official package the
// amount that the guardian committed to, elsewhere one that the player picks.
#pragma once

#include "hall/ui/shop/rechargeLimit/AmountDialog.h"

#include <optional>

namespace qx {
struct MApiOutput;
}

namespace qx::rechargeLimit {

class ModifyConfirmLayer : public AmountDialog {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/rechargeLimit/modify_confirm_layer.csb";

    explicit ModifyConfirmLayer(std::int64_t remainingLimit, std::optional<Commitment> commitment = {})
        : AmountDialog(RESOURCE_FILENAME, remainingLimit), _commitment(std::move(commitment)) {}

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void confirm();
    void onRaised(bool ok, const MApiOutput& answer);

    std::optional<Commitment> _commitment;
};

}  // namespace qx::rechargeLimit
