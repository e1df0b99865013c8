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
    // It first stands at the left edge, halfway up; the player drags it wherever it hides nothing he needs.
    setPosition(0, theDirector->visibleSize().height / 2);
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
        setPosition(snapped(touch.location, theDirector->visibleSize(), contentSize()));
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
