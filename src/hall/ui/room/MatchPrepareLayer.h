// The last seconds before a match that the user signed up for: join it now, or wait with the floating countdown.
#pragma once

#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class MatchRoomDaemon;

class MatchPrepareLayer : public DialogBase {
public:
    explicit MatchPrepareLayer(MatchRoomDaemon& daemon);
    void onClose() override;
    int remaining() const { return _remaining; }

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override { hallEventBus().off(this); }
    void tick();
    void end();

    Weak<MatchRoomDaemon> _daemon;
    int _remaining = 0;
};

}  // namespace qx
