/*
 * Fills the table's routes with makers for the seat views, panels and dialogs, so that a route can
 * be opened without naming the class behind it. Most routes name just a class; a lambda stands
 * where the new node needs a view or a position first, or where the route's argument is dropped.
 */
#include "dravelune/views/seats/SeatsFeature.h"

#include "dravelune/views/GameData.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/seats/ChatLayer.h"
#include "dravelune/views/seats/DoubleModeNode.h"
#include "dravelune/views/seats/GameBeforeToolLayer.h"
#include "dravelune/views/seats/GameCardsHelper.h"
#include "dravelune/views/seats/GameShareMgr.h"
#include "dravelune/views/seats/InfoLayer.h"
#include "dravelune/views/seats/PlayerLayer.h"
#include "dravelune/views/seats/PropLayer.h"
#include "dravelune/views/seats/ReadyNode.h"
#include "dravelune/views/seats/ResultNewLayer.h"
#include "dravelune/views/seats/ShuffleNode.h"
#include "engine/Director.h"

namespace qx::game {

void registerSeats() {
    ROUTE_PLAYER_LAYER.fill<PlayerLayer>();
    ROUTE_PROP_LAYER.fill<PropLayer>();
    ROUTE_PLAYER_CHAT_LAYER.fill<PlayerChatLayer>();
    ROUTE_CHAT_LAYER.fill<ChatLayer>();
    // The card is created without a view, so the maker passes it on before the caller gets the
    // node.
    ROUTE_INFO_LAYER.fill([](ViewSeat view) -> Node* {
        auto* card = create<InfoLayer>();
        card->setUserInfo(view);
        return card;
    });
    ROUTE_READY_NODE.fill<ReadyNode>();
    // The position is worked out at each opening, since the kind of hand is not fixed at
    // registration. Without a table state the rise is 0.
    ROUTE_DOUBLE_MODE_NODE.fill([]() -> Node* {
        auto* chooser = create<DoubleModeNode>();
        // At the middle of the screen, higher over a hand in stacks.
        const bool stacked = theGameData && theGameData->isStackType();
        chooser->setPosition(theDirector->center() + Vec2{0, stacked ? DoubleModeNode::STACKED_RISE : 0});
        return chooser;
    });
    ROUTE_SHUFFLE_NODE.fill<ShuffleNode>();
    ROUTE_GAME_BEFORE_TOOL_LAYER.fill<GameBeforeToolLayer>();
    ROUTE_GAME_CARDS_HELPER.fill<GameCardsHelper>();
    ROUTE_READY_NODE_MATCH.fill<ReadyNode_Match>();
    // The popup reads the hand's result from the table state itself.
    ROUTE_RESULT_LAYER.fill([](const ResultData&) -> Node* { return create<ResultNewLayer>(); });
    ROUTE_GAME_RESULT_SHARE.fill<GameResultShare>();
}

}  // namespace qx::game
