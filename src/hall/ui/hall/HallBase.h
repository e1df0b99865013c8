// What every lobby page that shows buttons of the game tree shares: one action for a click on a node, chosen by the
// node's kind, and the download progress on the button whose click started a download.
#pragma once

#include "base/Owner.h"
#include "host/Codes.h"

#include <map>
#include <string>

namespace qx {

class GameAppInfo;
class GameTreeNode;
class Widget;

class HallBase {
public:
    virtual ~HallBase() = default;

protected:
    void _initHallBase();
    // The sender is the pressed button; without one, matches, rooms, games and links do nothing.
    void hallBtnClicked(Widget* sender, GameTreeNode* node);
    void onGameAppUpdateStatusChanged(GameAppInfo* appInfo);
    void onAppUpdateStatusChanged(const std::string& name, UpdateStatus status, int percent);
    void onPlazaTeamClicked(GameTreeNode* node, int gameId);
    void enterGameWithCustomScene(const GameAppInfo* appInfo, GameTreeNode* node);

private:
    void onCategoryClick(Widget* sender, GameTreeNode* node);
    void onRoomBtnClick(Widget* sender, GameTreeNode* node);
    void onGameBtnClickEvent(Widget* sender, int gameId, GameTreeNode* node);
    void onStageGameClick(int gameId);
    void onWebClick(Widget* sender, GameTreeNode* node);
    void onInnerAppBtnClickEvent(Widget* sender, GameTreeNode* node);
    void rememberUpdate(int gameId, Widget* sender);

    std::map<int, Weak<Widget>> _updateGames;
    std::map<std::string, Weak<Widget>, std::less<>> _updateApps;
};

// Shows a download's state on the button's "loadingbar_bg"; true when the button need not be followed any more.
bool showButtonProgress(Widget* button, UpdateStatus status, int percent);

}  // namespace qx
