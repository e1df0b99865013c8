// The lobby: its background, the mask that holds input off until the lobby server is ready, the main page and the
// sub-lobby, the lobby's navigation events, and the chain of steps that follows each entry.
#pragma once

#include "apisdk/MApiOutput.h"
#include "engine/Layer.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/ui/base/Screen.h"

#include <functional>

namespace qx {

class GameTreeNode;
class HallMajorLayer;
class HallMinorLayer;
class Layout;
struct GameEntryLists;

// Most overrides here are private or protected, yet a call through the base class still reaches
// them, so a change to one alters what the base triggers even though no outside code can name it.
class HallScene : public Screen<Scene> {
public:
    static constexpr const char* NAME = "HallScene";
    static constexpr const char* MASK_NAME = "MaskLayer";
    static constexpr double CONTINUE_DELAY = 0.2;
    static constexpr double GUIDE_DELAY = 1;
    static constexpr float MINOR_ZOOM = 1.25F;
    static constexpr double MINOR_ZOOM_TIME = 0.1;
    static constexpr double MAJOR_ZOOM_TIME = 0.12;
    static constexpr double CLOUD_DELAY = 0.1;
    static constexpr const char* CLOUD_SPINE = "animation/spine/transition/yunwuzhc.json";
    static constexpr const char* CLOUD_NAME = "CloudSkeletion";
    static constexpr AppChannel PAY_CHANNEL_NEEDING_REPLACE = AppChannel::HuaWei;

    // With this as the one declared constructor, no scene can be made without an origin. Being
    // explicit, it also keeps a bare origin value from turning into a scene by conversion.
    explicit HallScene(HallConstants::HallSceneOrigin from);

    HallConstants::HallSceneOrigin origin() const { return _hallSceneFrom; }

protected:
    void onCreate() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;
    bool onBackKey() override;

private:
    void loadUI();
    void activeMaskLayer();
    void fitBackground();
    void onScreenResized() override;
    void registerEvents();
    void handlePlazaInitFinished();
    void onPlazaInitDidFinish();
    void loadHall();
    void reopenReplayRecords();
    void _enterMajorHall();
    HallMinorLayer* _enterMinorHall();
    void zoomBackground(float scale, double seconds);
    void pauseBackground(bool paused);
    // The continuation is taken by value, so it can be kept and run after the caller has returned;
    // whatever it captures must still be valid by then.
    void tryPlayTransitAnim(std::function<void()> then);
    void playTransitAnim(std::function<void()> then);

    void checkPayOrder();
    void checkTodoListWithDelay();
    void checkThinsInFirst();
    void checkNoviceLayer();
    void noteFinishedTutorial();
    void checkPopUpEvent();
    void tryEnterPlazaTeam();
    void checkRealNameNotice();
    void checkRealNameState(std::function<void(bool verified)> then);
    void onRealNameKnown(bool verified);

    void onEventApiRechargeLimit(bool ok, const MApiOutput& answer);
    void onEventHallOpenRecharge(HallConstants::ShopPanel panel);
    void onEventHallOpenPlazaTeam(GameTreeNode* node, int gameId);
    void _clearOtherLayer();
    void onEventUserPlazaTeamInvitesInfo();
    void onFullLayer(bool covered);

    // Has no initializer, unlike _hallRoot below, so the constructor has to set it before origin()
    // is read.
    HallConstants::HallSceneOrigin _hallSceneFrom;
    // A plain pointer that starts null and, unlike the Weak members after it, gives no sign when
    // its node is gone.
    Layout* _hallRoot = nullptr;
    Weak<Node> _imgBg;
    Weak<Layout> _bgSkeletion;
    Weak<Node> _maskLayer;
    Weak<HallMajorLayer> _hallMajorLayer;
    Weak<HallMinorLayer> _hallMinorLayer;
    Weak<Node> _currentMainLayer;
    // Empty until assigned, and calling an empty std::function throws std::bad_function_call, so
    // test it before the call.
    std::function<void()> _queryRealNameCall;
};

}  // namespace qx
