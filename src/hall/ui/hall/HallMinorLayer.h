// The sub-lobby: the frame around every lobby page but the main one (board, side windows, title, back and quick
// start, the currency bar and the way to the inner lobby), and the stack of its pages with their slides.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"
#include "engine/ui/Placement.h"
#include "hall/ui/hall/IHallMinor.h"
#include "host/Codes.h"

#include <vector>

namespace qx {

class Button;
class GameTreeNode;
class ImageView;
struct GameEntryLists;

class HallMinorLayer : public QxBaseLayer {
public:
    static constexpr const char* NAME = "HallMinorLayer";
    static constexpr int ZORDER_INNER = 3;
    static constexpr double TIME_SUB_LAYER_DELAY = 0.05;
    static constexpr double TIME_SUB_LAYER_MOVE = 0.2;
    static constexpr double TIME_SUB_LAYER_MOVEBACK = 0.05;
    static constexpr double TIME_SUB_LAYER_FADEIN = 0.2;
    static constexpr int OPCITY_SUB_LAYER = 80;
    static constexpr double TIME_SUB_LAYER_FADEOUT = 0.2;
    static constexpr double TIME_SUB_LAYER_MOVEOUT = 0.2;
    // The application that the inner-lobby button starts.
    static constexpr const char* INNER_APP_NAME = "innerhall";

    HallMinorLayer();

    void showGameList(GameTreeNode* category);
    void showGameList(const GameEntryLists& lists);
    void showRoomList(GameTreeNode* node, int gameId);
    void showOnlyRoom();
    void showGameBox();
    void showMatchLayer(GameTreeNode* node);
    void showPlazaTeamLayer(GameTreeNode* node, int gameId);

    void pushNewLayerWithAni(Node* page) { _exchangeShowLayer(page, true); }
    void replaceNewLayerWithAni(Node* page) { _exchangeShowLayer(page, false); }
    void onBackClicked();

    // The back key while the back button shows: true when the sub-lobby took it.
    bool takeBackKey();


private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void _exchangeShowLayer(Node* page, bool keepOld);
    void playOpening();
    void slideOut(Node* page, bool keep);
    void slideIn(Node* page);
    void onSlideInFinished(Node* page);
    void hideControls();
    void playExit();
    void addPage(Node* page);
    void tryLoadInnerButton();
    void cycleInnerTip(int next);
    void fitBoard();
    void onInnerAppUpdateStatusChanged(const std::string& name, UpdateStatus status, int percent);

    Node* _upperPanel = nullptr;
    Node* _board = nullptr;
    Node* _leftWindow = nullptr;
    Node* _rightWindow = nullptr;
    Button* _backBtn = nullptr;
    Button* _fastStartBtn = nullptr;
    Node* _title = nullptr;
    ImageView* _titleName = nullptr;
    Button* _innerBtn = nullptr;

    Weak<Node> _currentLayer;
    std::vector<Weak<Node>> _backupLayers;
    bool _isFirstOn = true;
    std::map<std::string, Weak<Button>, std::less<>> _updateInnerApps;
    Vec2 _boardPosition;
    Placement _boardPlacement;
    Placement _fastStartPlacement;
    std::pair<float, float> _boardSpan{-1, -1};
};

}  // namespace qx
