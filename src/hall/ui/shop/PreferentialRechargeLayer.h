// The discount packs offered to a player who lacks the money for a room: up to three packs sold for VC, topping the
// VC up for money first where it is short. Closed unbought it leads on to relief, or to the score room's gate.
#pragma once

#include "hall/config/RechargeItem.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"

#include <optional>

namespace qx {

class ScrollView;

class PreferentialRechargeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "PreferentialRechargeLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/preferential_recharge_layer.csb";
    static constexpr const char* MAN_ANIMATION = "animation/spine/nanren/nanren.json";
    static constexpr float ITEM_GAP = 30;
    static constexpr double REWARD_DELAY = 0.5;
    static constexpr int SCORE_ROOM_GAME = 230;

    PreferentialRechargeLayer(RechargeList packs, bool isHappyBeanRoom, Color color = DIM);

    void setInGame(bool inGame) { _inGame = inGame; }
    void onClose() override;

    // The title's animation for a pack's title type; empty for a type that has none.
    static std::string_view titleAnimation(int titleType);

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    void addItems();
    void onBuy(int index);
    void onBought(int index);
    void showRewards(const RechargeItem& pack);
    void leadOn();

    RechargeList _packs;
    bool _happyBeanRoom;
    bool _inGame = false;
    std::optional<RechargeItem> _current;
    bool _bought = false;
    VcMallPurchase _purchase;
    ScrollView* _list = nullptr;
};

}  // namespace qx
