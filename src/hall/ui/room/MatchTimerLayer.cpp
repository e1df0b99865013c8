#include "hall/ui/room/MatchTimerLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/MatchRoutes.h"
#include "host/room/GameRoom.h"

namespace qx {

namespace {

constexpr double TICK_SECONDS = 1;
// It first lies at the right edge under the settings and service buttons, above the game panels, where neither the
// side buttons' columns, however long they grow, nor the bottom bar reaches.
constexpr float TOP_CLEARANCE = 110;
// Drawn a little smaller, it fits the narrowest screen's gap there.
constexpr float SCALE = 0.85F;

}  // namespace

MatchTimerLayer::MatchTimerLayer(MatchRoomDaemon& daemon) : _daemon(&daemon) {}

// To the nearer side when the point lies further out across than up or down, else to the nearer of top and bottom.
Vec2 MatchTimerLayer::snapped(Vec2 point, Size screen, Size layer) {
    const float across = std::max(point.x, screen.width - point.x) / screen.width;
    const float upright = std::max(point.y, screen.height - point.y) / screen.height;
    if (across > upright) return {screen.width - point.x < point.x ? screen.width - layer.width : 0, point.y};
    return {point.x, screen.height - point.y < point.y ? screen.height - layer.height : 0};
}

void MatchTimerLayer::onCreate() {
    loadRoot("ui/ui_3/match_timer_layer.csb");
    const Size size = child("bg_img")->contentSize();
    setContentSize(size);
    _rootNode->setPosition(0, 0);
    const Size screen = theDirector->visibleSize();
    setScale(SCALE);
    setPosition(screen.width - size.width * SCALE, screen.height - TOP_CLEARANCE - size.height * SCALE);
    setTouchEnabled(true);
    refresh();
    every(TICK_SECONDS, [this] { refresh(); });
}

void MatchTimerLayer::onEnter() {
    hallEventBus().on(HallEventType::EVENT_ROOM_MATCH_STATUS, this, [this](MatchInstance&, int) {
        const MatchRoomDaemon* daemon = _daemon;
        if (!daemon || !daemon->getCurrentInstance()) stop();
    });
}

std::string MatchTimerLayer::timeText(int seconds) {
    constexpr int MINUTE = 60;
    seconds = std::max(seconds, 0);
    return format("{:02}.{:02}", seconds / MINUTE, seconds % MINUTE);
}

void MatchTimerLayer::refresh() {
    if (_stopped) return;
    const MatchRoomDaemon* daemon = _daemon;
    const MatchInstance* current = daemon ? daemon->getCurrentInstance() : nullptr;
    if (!current || (_read && _remaining <= 0)) return stop();
    _remaining = current->GetMatchStageRemainSeconds();
    _read = true;
    child<AtlasText>("time_text")->setText(timeText(_remaining));
}

// The daemon forgets its timer, so that nothing brings this one back.
void MatchTimerLayer::stop() {
    if (std::exchange(_stopped, true)) return;
    if (MatchRoomDaemon* daemon = _daemon) daemon->removeMatchTimer();
    removeFromParent();
}

bool MatchTimerLayer::handleTouch(const Touch& touch) {
    switch (touch.phase) {
    case TouchPhase::Began: return true;
    case TouchPhase::Moved:
        setPosition(position() + touch.delta());
        _moved = true;
        return true;
    default: break;
    }
    if (touch.phase == TouchPhase::Ended) {
        setPosition(snapped(touch.location, theDirector->visibleSize(),
                            {contentSize().width * SCALE, contentSize().height * SCALE}));
        if (!_moved)
            if (MatchRoomDaemon* daemon = _daemon) {
                ROUTE_MATCH_PREPARE.open(*daemon);
                removeFromParent();
            }
    }
    _moved = false;
    return true;
}

}  // namespace qx
