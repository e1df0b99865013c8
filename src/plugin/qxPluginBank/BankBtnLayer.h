// The lobby's bank button: it logs in to the bank at once with a password that this device keeps, or asks for one.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class BankBtnLayer : public ShortcutBtnLayer {
public:
    static constexpr const char* PICTURE = "plugin/qxPluginBank/res/bank_btn.png";

    BankBtnLayer();
    bool isShowBtn() override { return true; }
    // In the overflow strip only while the bank holds something or its last login failed.
    bool isValidate() override;

private:
    void onBtnClicked() override;
};

void registerBank();

}  // namespace qx
