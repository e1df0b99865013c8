#include "dravelune/views/TableAhead.h"

#include "base/Loop.h"
#include "dravelune/GameApp.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/MainLayer.h"
#include "dravelune/views/MenuLayer.h"
#include "dravelune/views/PlayAdsNode.h"
#include "dravelune/views/animation/AnimationLayer.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/hand/CardNode.h"
#include "dravelune/views/seats/ChatLayer.h"
#include "dravelune/views/seats/GameBeforeToolLayer.h"
#include "dravelune/views/seats/GameCardsHelper.h"
#include "dravelune/views/seats/GameShareMgr.h"
#include "dravelune/views/seats/PlayerLayer.h"
#include "dravelune/views/seats/PropLayer.h"
#include "dravelune/views/seats/ReadyNode.h"
#include "dravelune/views/seats/ResultNewLayer.h"
#include "dravelune/views/task/TaskProgressNode.h"
#include "engine/ui/LayoutCache.h"

#include <array>
#include <chrono>

namespace qx::game {

namespace {

// A frame of the lobby spends about this much on the table, and reads at least one layout.
constexpr std::chrono::microseconds READYING_A_FRAME{4000};
// A room that never lets the player in leaves nothing held for longer than its wait.
constexpr double HELD_AT_MOST = 20;

// The layouts of the table's layers, as they are built with it, and of the cards that the deal builds.
constexpr std::array LAYOUTS{
    MainLayer::RESOURCE_FILENAME,        PlayerLayer::RESOURCE_FILENAME,
    PlayerLayer::ENTRANCE_ANI_PATH,      GameLayer::RESOURCE_FILENAME,
    ClockNode::LAYOUT,                   GameCardsHelper::RESOURCE_FILENAME,
    PlayerChatLayer::RESOURCE_FILENAME,  PlayerChatLayer::FACE_ANI,
    PropLayer::RESOURCE_FILENAME,        AnimationLayer::LAYOUT,
    TaskProgressNode::RESOURCE_FILENAME, GameBeforeToolLayer::RESOURCE_FILENAME,
    MenuLayer::RESOURCE_FILENAME,        ResultNewLayer::RESOURCE_FILENAME,
    ResultNewLayer::REWARD_ANI,          GameResultShare::RESOURCE_FILENAME,
    ReadyNode::RESOURCE_FILENAME,        ReadyNode_Match::RESOURCE_FILENAME,
    ReadyNode_Match::MATCHING_ANI,       PlayAdsNode::RESOURCE_FILENAME,
    CardNode::HAND_LAYOUT,               CardNode::OUT_LAYOUT,
};

}  // namespace

TableAhead::TableAhead() {
    for (const std::string& sheet : GameApp::preloadedSheets()) thePictures->addSheet(sheet);
    _readying = theLoop->every(&_owner, 0, [this] { readyNext(); });
    theLoop->after(&_owner, HELD_AT_MOST, [this] {
        theLoop->cancel(_readying);
        _held.clear();
    });
}

void TableAhead::readyNext() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + READYING_A_FRAME;
    do {
        for (const std::string& picture : theLayouts->picturesOf(LAYOUTS.at(_next)))
            if (Picture held = thePictures->decodeSoon(picture)) _held.push_back(std::move(held));
    } while (++_next < LAYOUTS.size() && Clock::now() < until);
    if (_next == LAYOUTS.size()) theLoop->cancel(_readying);
}

}  // namespace qx::game
