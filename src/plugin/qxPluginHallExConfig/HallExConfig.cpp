#include "plugin/qxPluginHallExConfig/HallExConfig.h"

#include "hall/config/GameHideListCfg.h"
#include "hall/config/HallConstants.h"

namespace qx {

namespace {

// The activity levels from which store channels show the other games and the dearer rooms.
constexpr double GAME_LEVEL = 30;
constexpr double ROOM_LEVEL = 20;

}  // namespace

void registerHallExConfig() {
    using HallConstants::UE_ACT_LVL;
    GameHideListCfg& rules = *theGameHideListCfg;
    rules.Games[410] = rules.Games[405] = hideBelowLabel({"HuaWei", "XiaoMi", "Oppo"}, UE_ACT_LVL, GAME_LEVEL);
    rules.Games[385] = hideBelowLabel({"XiaoMi", "Oppo"}, UE_ACT_LVL, GAME_LEVEL);
    for (const char* room : {"3+1", "4+1", "4+3", "3+2"}) {
        rules.Rooms[room] = hideBelowLabel({"ALi", "release", "XiaoMi", "YingYongBao"}, UE_ACT_LVL, ROOM_LEVEL);
    }
}

}  // namespace qx
