/*
 * Offers the create, join, records and room-list dialogs and gives way to the one chosen. The
 * hall's game list is handed to the create dialog, and its first game to the records when there is
 * one.
 */
#include "hall/ui/gamebox/GameBoxMiniHallLayer.h"

#include "engine/Director.h"
#include "hall/routes/GameBoxRoutes.h"
#include "hall/ui/gamebox/GameBoxLayer.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"
#include "hall/ui/gamebox/GameBoxRecord.h"

namespace qx {

void GameBoxMiniHallLayer::onLinkBtnCallBack() {
    onClick("create_btn", [this] {
        auto* dialog = qx::create<GameBoxLayer>(0);
        dialog->setGameList(_gameList);
        open(dialog);
    });
    onClick("join_btn", [this] { open(qx::create<GameBoxLayerJoin>(1)); });
    onClick("record_btn", [this] {
        auto* records = GameBoxRecord::createWithData(1);
        if (!_gameList.empty()) records->addGame(_gameList.front());
        open(records);
    });
    onClick("list_btn", [this] { open(ROUTE_GAME_BOX_LIST.create(0)); });
    // Silent, as the back key is.
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
}

void GameBoxMiniHallLayer::open(Node* dialog) {
    // The dialog is attached to the running scene, not to this layer, so it outlives the closing
    // below.
    if (dialog) theDirector->runningScene()->addChild(dialog);
    onClose();
}

}  // namespace qx
