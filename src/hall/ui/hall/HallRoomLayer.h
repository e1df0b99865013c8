// The sub-lobby page of one game's rooms: a switcher between its groups of rooms, two rooms to a column, the
// recommended ones animated, and the quick start within the game. It is the lobby's remembered room list.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/config/PluginListEntry.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/IHallMinor.h"

#include <array>
#include <vector>

namespace qx {

class Button;
class GameTreeNode;
class ScrollView;

class HallRoomLayer : public QxBaseLayer, public IHallMinor {
public:
    static constexpr const char* NAME = "HallRoomLayer";
    static constexpr int PLAYMOD_COUNT = 2;
    static constexpr float LEFT_BORDER = 50;
    static constexpr float RIGHT_BORDER = 50;
    static constexpr float SCALE_BUTTON_PRESSED = 0.1F;
    static constexpr double RECOMMEND_REPLAY = 3;
    static constexpr float PLUGIN_PITCH = 120;
    static constexpr float PLUGIN_TOP_DROP = 74;
    static constexpr float PLUGIN_OTHER_DROP = 80;

    HallRoomLayer();

    void setGameTreeNodeInfo(int gameId, GameTreeNode* node);

    bool isSupportBackBtn() const override;
    bool dispatchFastQuickClicked() override;
    void dispatchLayerTitle(ImageView* titleImage) override;
    void onBackLayer() override;
    std::optional<Rect> boardContent() const override;

    int stationCount() const { return static_cast<int>(_stationList.size()); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onScreenResized() override;

    void classifyTreeNode(GameTreeNode* node);
    void initSwitcher();
    void _showStationTree(int index);
    void updateRoomList(GameTreeNode* group);
    void centreColumns();
    void _addNewRoom(Button* button, GameTreeNode* node);
    void _addRoomRecommendAni(Button* button);
    void _clearRoomRecommendAni(Button* button);
    void onGameRoomBtnClickEvent(GameTreeNode* node);
    void startQuick();
    void handleReceiveGameTree();
    void checkExtPlugin();

    int _gameId = 0;
    Weak<GameTreeNode> _gameNode;
    std::vector<Weak<GameTreeNode>> _stationList;
    Weak<GameTreeNode> _mainTreeNode;
    std::array<Button*, PLAYMOD_COUNT> _playmodBtns{};
    int _lastSlectedIdx = 0;
    std::string _appChannel;
    Node* _switcher = nullptr;
    struct Frame {
        float left = LEFT_BORDER;
        float width = 0;
    } _frame;  // where the view lies before the columns are centred
    ScrollView* _roomScrollView = nullptr;
    LayoutTemplate _listExample;
    std::vector<PluginListEntry> _extPlugins;
};

// Whether the node stands for one room of the list: a fast-start station, or a room that is not a match's.
bool isRoomEntry(const GameTreeNode* node);

}  // namespace qx
