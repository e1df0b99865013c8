/*
 * Fills the lobby's routes, so that code elsewhere can open the lobby scene, its dialogs and the
 * web page through a route without including their classes. Classes that need no extra step are
 * filled by type, the others through a lambda that creates or shows them. The plug-in buttons are
 * registered by their own function at the end.
 */
#include "hall/ui/hall/HallFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/common/WebViewLayer.h"
#include "hall/ui/hall/CheckVerLayer.h"
#include "hall/ui/hall/CloseLayer.h"
#include "hall/ui/hall/DownloadProgressLayer.h"
#include "hall/ui/hall/GuideLayer.h"
#include "hall/ui/hall/HallScene.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "hall/ui/hall/ScoreRoomEnterLayer.h"
#include "hall/ui/hall/ShortcutButtons.h"
#include "hall/ui/hall/TodayRecordLayer.h"

namespace qx {

void registerLobby() {
    // The toast puts itself on screen, so the caller gets null and has no node to add.
    ROUTE_TOAST.fill([](std::string_view text, double seconds) -> Node* {
        ToastLayer::show(text, seconds);
        return nullptr;
    });
    ROUTE_WEB_VIEW.fill([](std::string url) -> Node* { return WebViewLayer::show(std::move(url)); });
    ROUTE_HALL_SCENE.fill<HallScene>();
    ROUTE_CLOSE_LAYER.fill<CloseLayer>();
    ROUTE_CHECK_VER.fill<CheckVerLayer>();
    ROUTE_DOWNLOAD_PROGRESS.fill([](int gameId, Callback<void(bool)> done) -> Node* {
        return create<DownloadProgressLayer>(DialogBase::CLEAR, gameId, std::move(done));
    });
    ROUTE_TODAY_RECORD.fill<TodayRecordLayer>();
    ROUTE_GUIDE.fill<GuideLayer>();
    // The guide is returned with its first page already showing.
    ROUTE_NOVICE_BOOT.fill([]() -> Node* {
        auto* guide = create<NoviceBootLayer>();
        guide->showWithFirstPage();
        return guide;
    });
    ROUTE_SCORE_ROOM_ENTER.fill<ScoreRoomEnterLayer>();
    registerShortcutButtons();
}

}  // namespace qx
