// The lobby's prize button: it opens the prize counter on its award tickets' page.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class ExchangeBtnLayer : public ShortcutBtnLayer {
public:
    static constexpr const char* PICTURE = "plugin/qxPluginExchange/res/exchange_btn.png";

    ExchangeBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
};

void registerExchange();

}  // namespace qx
