// The cross-promotion's screens: the lobby button; a dialog for each promoted game, whose go button opens that game and
// whose receive button takes the reward of its quest once that is complete; and the list of the offered games' icons.
#pragma once

#include "apisdk/MApiOutput.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginPromotionGame/PromotionGameModule.h"

namespace qx {

namespace HallEventType {
// Every promoted game's dialog sends it as it closes; true asks the button to show itself.
inline constexpr HallEvent<bool> EVENT_PROMOTION_GAME_CLOSE{"event_promotion_game_close"};
}  // namespace HallEventType

class ScrollView;

class PromotionGameBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    static constexpr const char* NAME = "PromotionGameBtnLayer";
    static constexpr const char* BUTTON_IMAGE = "plugin/qxPluginPromotionGame/res/promotionGame_btn.png";
    static constexpr const char* ATTENTION = "plugin/qxPluginPromotionGame/res/animation/ciji.csb";
    static constexpr float ATTENTION_PLACE = 0.41f;
    static constexpr double INIT_DELAY = 1;

    PromotionGameBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void onClickBtn();
    void showButton(bool shown);
};

// The form that the three game dialogs share; each has a layout of its own.
class PromotionGameLayer : public DialogBase {
public:
    PromotionGameLayer(std::string_view layout, PromotionGameInfo game, bool popNext)
        : DialogBase(layout), _game(std::move(game)), _popNext(popNext) {}
    void onClose() override { closeRoad(false); }

    const PromotionGameInfo& game() const { return _game; }
    bool popNext() const { return _popNext; }

protected:
    // Where the go button sends the player.
    virtual void openUrl(const std::string& url);

private:
    void onInit() override { setName(_game.pluginName); }
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(child("img_bg")); }

    void closeRoad(bool showNext);
    void goRoad();
    void receive();
    void onQuestReward(bool ok, const MApiOutput& answer, const RequestInfo& info);

    PromotionGameInfo _game;
    bool _popNext = true;
    RequestId _rewardRequest = RequestId::None;
    bool _leaving = false;
};

// A web game of a partner: an address without the app's scheme is read as a command and its parameters.
class PromotionGameTorvaneLayer : public PromotionGameLayer {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginPromotionGame/res/ui/PromotionGameTorvaneLayer.csb";
    PromotionGameTorvaneLayer(PromotionGameInfo game, bool popNext)
        : PromotionGameLayer(LAYOUT, std::move(game), popNext) {}

private:
    void openUrl(const std::string& url) override;
};

class PromotionGameMerrowickLayer : public PromotionGameLayer {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginPromotionGame/res/ui/PromotionGameMerrowickLayer.csb";
    PromotionGameMerrowickLayer(PromotionGameInfo game, bool popNext)
        : PromotionGameLayer(LAYOUT, std::move(game), popNext) {}
};

class PromotionGamePellastryLayer : public PromotionGameLayer {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginPromotionGame/res/ui/PromotionGamePellastryLayer.csb";
    PromotionGamePellastryLayer(PromotionGameInfo game, bool popNext)
        : PromotionGameLayer(LAYOUT, std::move(game), popNext) {}
};

class PromotionGameListLayer : public DialogBase {
public:
    static constexpr const char* NAME = "PromotionGameListLayer";
    static constexpr const char* LAYOUT = "plugin/qxPluginPromotionGame/res/ui/PromotionGameListLayer.csb";
    static constexpr float GAP = 50;
    static constexpr float PAIR_GAP = 80;
    static constexpr float ROW_DROP = 1.1f;

    explicit PromotionGameListLayer(std::vector<PromotionGameInfo> games)
        : DialogBase(LAYOUT), _games(std::move(games)) {}
    void onClose() override { dismiss(); }

    // The lower left corner of icon i (from 0) of n, each w wide, in a view of width W, when they fit in one row.
    static float iconLeft(int i, int n, float w, float W);

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onEnter() override { showEnterAnimation(child("img_bg")); }
    void layOut(ScrollView* view);

    std::vector<PromotionGameInfo> _games;
};

// A game's dialog by the module that the entry names, added to the running scene; null when there is none.
Node* openPromotionGameLayer(const PromotionGameInfo& game, bool popNext, int zOrder = 0);

void registerPromotionGame();

}  // namespace qx
