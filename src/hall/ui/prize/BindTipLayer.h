// The claim of a prize that the player owns: a tip that a mobile number must be bound first, the confirmation with
// the bound number, and the success; goods go on to the shipping address form.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

struct MApiOutput;

class BindTipLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/bind_tip_layer.csb";

    BindTipLayer(QxApiResult details, int prizeId);

    void showTipPanel();
    void showConfirmPanel();
    void showSuccessPanel();
    void onClose() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void showPanel(const char* panel, const char* title);
    void showNumber();
    void onBoundMobile(bool ok, const MApiOutput& output);
    void submit();
    void onClaimed(bool ok, const QxApiResult& answer);
    void busy(bool shown);

    QxApiResult _details;
    int _prizeId = 0;
    bool _busy = false;
};

}  // namespace qx
