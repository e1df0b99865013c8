// The lobby's shop button: a pulsing picture in the bottom bar that opens the shop at its first page.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

class ShopBtnLayer : public ShortcutBtnLayer {
public:
    static constexpr const char* PICTURE = "plugin/qxPluginShop/res/shop_btn.png";

    ShopBtnLayer();
    bool isShowBtn() override;

private:
    void onNodeLoaded() override;
    void onBtnClicked() override;
};

void registerShop();

}  // namespace qx
