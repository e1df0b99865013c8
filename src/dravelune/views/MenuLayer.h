// The table's controls above the play area: the drop-down menu (quit, settings, rules, auto-play, tasks, the prize
// wheel and the friend-room record and dismissal) and the side buttons for quick chat, the sort and the player's
// groups.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "dravelune/views/TableRoutes.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class Button;
}

namespace qx::game {

class MenuLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/menu_layer.csb";
    static constexpr int DISMISS_BOX_TAG = 10001;
    static constexpr int DISMISS_BOX_Z = 50;
    static constexpr int REMINDER_Z = 10;

    MenuLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    // The sort button's picture for a sort type.
    static const char* sortImage(int sortType);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onScreenResized() override;
    void placeChat(bool glide = false);

    void fitPanel();
    void openPanel();
    void closePanel();
    void showChat(bool shown);
    void onPanelButton(const char* name, void (MenuLayer::*action)());
    void onQuit();
    void quitFriendRoom();
    bool checkTask();
    void onDismiss();
    void showDismissButton();
    void refreshSortImage();
    void onFrameInitComplete();
    void showSortButtons(bool sort, bool arrange, bool arrangeEnabled, bool undo);
    void onShowClearUp(bool showArrange, bool arrangeEnabled);
    void onShowRecover();
    void enableChat();

    void openSettings() { ROUTE_TABLE_SETTING_LAYER.open(); }
    void openRules() { ROUTE_GAME_RULE_LAYER.open(); }
    void openTasks() { ROUTE_TABLE_TASKS.open(); }
    void openLottery() { postEvent(GameEvents::EVENT_SHOW_LOTTERY); }
    void openRecord() { ROUTE_FRIEND_ACH_LAYER.open(std::string()); }
    void autoPlay();

    Node* _touchLayout = nullptr;
    Node* _menuButton = nullptr;
    Node* _panel = nullptr;
    Button* _chat = nullptr;
    float _chatY = 0;  // where the layout stands the chat button
    bool _chatWanted = true;
    Button* _sort = nullptr;
    Button* _arrange = nullptr;
    Button* _recover = nullptr;
    Weak<Node> _dismissBox;
};

}  // namespace qx::game
