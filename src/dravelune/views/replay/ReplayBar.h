// The controls of a replayed hand over the table: pause and go on, normal or double speed, and leave. The table
// under it takes no touches, since nothing that it would send reaches anyone.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class ReplayPlayer;
}

namespace qx::game {

class ReplayBar : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/replay_bar.csb";
    static constexpr int ZORDER = 900;
    // Its name on the table's scene, where the table looks for it.
    static constexpr const char* NAME = "ReplayBar";

    explicit ReplayBar(ReplayPlayer& player) : QxBaseLayer(RESOURCE_FILENAME), _player(player) { setName(NAME); }

private:
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void showState();
    void pauseTable(bool paused);
    void leave();

    ReplayPlayer& _player;
};

}  // namespace qx::game
