// The floating countdown of a match that the user waits for: it follows the finger, keeps to an edge of the
// screen, and brings the start dialog back when tapped.
#pragma once

#include "engine/Layer.h"
#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/Screen.h"

namespace qx {

class MatchRoomDaemon;

class MatchTimerLayer : public Screen<Layer> {
public:
    explicit MatchTimerLayer(MatchRoomDaemon& daemon);

    // Where the layer's corner goes when a touch ends at the point, on a screen of that size.
    static Vec2 snapped(Vec2 point, Size screen, Size layer);
    // The seconds left as minutes and seconds of two digits each, for an atlas whose "." is its colon: "00.59",
    // "02.05".
    static std::string timeText(int seconds);

protected:
    bool handleTouch(const Touch& touch) override;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override { hallEventBus().off(this); }
    void refresh();
    void stop();

    Weak<MatchRoomDaemon> _daemon;
    int _remaining = 0;
    bool _moved = false;
    bool _read = false;
    bool _stopped = false;
};

}  // namespace qx
