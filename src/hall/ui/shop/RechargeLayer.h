// The compact shop that opens over any scene, above all over a table, where the full shop cannot: the balances of
// wealth, VC and happy beans above one page of packages or items.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class RechargeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RechargeLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_layer.csb";
    static constexpr float BALANCES_ONLY_HEIGHT = 210;

    RechargeLayer() : DialogBase(RESOURCE_FILENAME) { setName(NAME); }

    // The wealth page with the wealth box.
    void showWithRecharge();
    // The happy-bean page with its box, where happy beans are sold; the wealth page otherwise.
    void showWithHappyBeans();
    // The items for sale; the boxes stay as they are.
    void showWithProps();
    // The balances alone: no diamond page is sold, so the panel shrinks to them.
    void showWithDiamond();

    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void showBox(std::string_view box, std::int64_t amount);
    void refreshWealth();
    void refreshVc();
    void refreshHappyBeans();
    Node* emptyList();

    Node* _listArea = nullptr;
};

}  // namespace qx
