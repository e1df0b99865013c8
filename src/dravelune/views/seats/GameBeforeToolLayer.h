// Grab-first: a ready player may bid to lead the coming hand by burning an incense burner that he holds or buys;
// the winner's seat shows the burning incense.
#pragma once

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameEvents.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx::game {

class GameBeforeToolLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/game_before_tool_layer.csb";
    static constexpr const char* SPINE_FOLDER = "dravelune/spine/game_before/";
    static constexpr float HELD_SHIFT = 5;

    GameBeforeToolLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    // The burner that a bid sends: the room's when held, else the other when held, else the room's to buy.
    static int toolToSend(int roomTool, int heldRoomTools, int otherTool, int heldOtherTools);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void onUserReady();
    bool isEnoughWealth() const;
    void initFirstOutCardTool();
    void onExpandListPanel(bool expanded);
    void onListPanelClicked();
    void playAnimation(ViewSeat view, const BurnerRow& row);
    void hidePanel() { setShown("node_before_game_anim", false); }
    void rearm() {
        hidePanel();
        _needShowPanel = true;
    }

    LayoutTemplate _model;
    bool _needShowPanel = true;
    int _firstOutCardItemCount = 0;
    int _firstOutCardToolIdNormalItemCount = 0;
    Money _toolWealth = 0;
    std::optional<float> _atlasPricePosX;
};

}  // namespace qx::game
