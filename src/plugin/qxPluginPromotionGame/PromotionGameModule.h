// The cross-promotion of our other games: which of them the player is offered once he has played enough rounds of
// this one, which of them pops up after a game and which follow it, and the round count at which each last popped up.
// One table for the process, shared by the plug-in's button and dialogs.
#pragma once

#include "base/Owner.h"
#include "hall/common/PromotionGames.h"
#include "hall/mgrs/HallEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

class Node;

// A game's dialog, by the module that its entry names: the entry, and whether it belongs to a run.
using PromotionGameLayerFactory = std::function<Node*(const PromotionGameInfo&, bool popNext)>;

class PromotionGameModule : public Owner {
public:
    static constexpr const char* PLUGIN = "PromotionGame";
    static constexpr const char* RES = "plugin/qxPluginPromotionGame/res/";
    static constexpr std::string_view SHOW_TIMES_KEY = "Plugin.PromotionGameShow";
    // What a tap on the button runs when no game is offered.
    static constexpr const char* FALLBACK_URL = "rodive://goto_game?gameid=410";
    static constexpr std::string_view POP_UP_EVENT = "promotionGame";
    // Above the lobby's layers, where the first dialog of a pop-up run opens.
    static constexpr int POP_UP_Z = 99;

    // The button opens the picked game's dialog.
    static constexpr HallEvent<> PROMOTION_GAME_SHOW_GAME_LAYER{"promotion_game_show_game_layer"};
    // A dialog of a chain closed; true when by its close button, so that the next game follows.
    static constexpr HallEvent<bool> PROMOTION_GAME_LAYER_CLOSE{"promotion_game_layer_close"};

    // Forgets everything but the stored counts, as at the application's start.
    void reset();
    // Reads the data file and the rounds again; true when at least one game is offered.
    bool initModule();
    // After a reward: the offered games again, from the same file and rounds, without the rewarded ones.
    void upDataPromotionGame();
    // Picks the game that pops up, and asks the button to open it.
    bool isShowPromotionGame();
    // The next offered game whose count differs from the rounds, storing the rounds for each passed; null for none.
    const PromotionGameInfo* getPopPromotionGameShow();
    // The game after the current one in a pop-up run; null, and none current, at the end.
    const PromotionGameInfo* nextShowPromotionGame();
    // The first offered game that is not rewarded becomes the current one.
    void resetShowPromotionGameInfo();

    const std::vector<PromotionGameInfo>& getPromotionGamelist() const { return _showList; }
    int getShowPromotionGameCount() const { return static_cast<int>(_showList.size()); }
    const PromotionGameInfo* getShowPromotionGameInfo() const { return _current ? &*_current : nullptr; }
    void setPromotionGamePopState(std::string_view pluginName, bool pop);

    int getPromotionGameShowTimes(std::string_view pluginName) const;
    void setPromotionGameShowTimes(std::string_view pluginName, int count);

    void setBackFromGame(bool flag) { _backFromGame = flag; }
    bool getBackFromGame() const { return _backFromGame; }

    int initTotalRound();
    int totalRounds() const { return _totalRounds; }

    // The pop-up row: the node that the queue follows while the run it started goes on, or null when nothing pops
    // up. The run shows the picked game, and each time its dialog is closed by its close button the next one, until
    // none is left; then, or when a dialog goes any other way, it ends the queue's item.
    Node* startPopUpRun();

private:
    void rebuild(bool keepRewarded);
    void showPopUpGame();
    void onGameLayerClose(bool showNext);
    bool openInRun(const PromotionGameInfo& game, int zOrder);
    void endPopUpRun();

    int _totalRounds = 0;
    std::vector<PromotionGameInfo> _configList;
    std::vector<PromotionGameInfo> _showList;
    std::optional<PromotionGameInfo> _current;
    bool _backFromGame = false;
    bool _popUpRunning = false;
    Weak<Node> _runDialog;
};

inline PromotionGameModule thePromotionGameModule;

}  // namespace qx
