// The lobby's shop button: a pulsing picture in the bottom bar that opens the shop at its first page, with a badge
// while one of the shop's advert wheels has a free draw or an advert quest is still to be had.
#pragma once

#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

struct MApiOutput;

class ShopBtnLayer : public ShortcutBtnLayer {
public:
    static constexpr const char* PICTURE = "plugin/qxPluginShop/res/shop_btn.png";

    ShopBtnLayer();
    bool isShowBtn() override;

private:
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;
    void onBtnClicked() override;
    // Counts the shop's advert quests and asks for the draws left on their wheels.
    void askFreeDraws();
    void onDrawChances(bool ok, const MApiOutput& answer);

    int _questsKnown = 0;
    int _questsRewarded = 0;
};

void registerShop();

}  // namespace qx
