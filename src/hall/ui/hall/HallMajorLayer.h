// The lobby's main page: the head and the currency bar, the four plug-in bars, the broadcast banner, three game
// panels built from the top of the game tree, the quick-start button and the ranking widget.
#pragma once

#include "engine/ui/Placement.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/HallAniHelper.h"
#include "hall/ui/hall/HallBase.h"

#include <array>
#include <optional>
#include <vector>

namespace qx {

class Button;
class HeadInfoLayer;
class Layout;
struct UserGameInfo;

// A Weak member has to be tested before each use, since its target can be destroyed while this
// page lives on; the plain pointers start null and give no such sign.
class HallMajorLayer : public QxBaseLayer, public HallBase {
public:
    static constexpr const char* NAME = "HallMajorLayer";
    static constexpr float PRESSED_SCALE = 0.05F;
    static constexpr float SAFE_OFFSET_MIN = 5;
    static constexpr int UPPER_Z = 10;
    static constexpr double RESIDENT_PAUSE = 4;
    static constexpr double TIP_SECONDS = 5;
    static constexpr const char* FINGER_NODE = "FingerAniNode";
    // The length of this list also sizes _panelsPlacement, while _hallBtnInfoArr carries its own
    // literal 3, so a change in the number of panels has to touch both.
    static constexpr std::array<const char*, 3> PANELS{"panel_1", "panel_2", "panel_3"};

    HallMajorLayer();

    // Under the given node, or the app's own game without one.
    void quickStart(GameTreeNode* node);

private:
    // The tree node is held weakly because it belongs to the game tree and not to the button, so a
    // rebuilt tree can leave it null here while the button still stands.
    struct HallBtnInfo {
        Weak<GameTreeNode> treeNode;
        Button* button = nullptr;
        Node* image = nullptr;
    };

    void onInit() override { _initHallBase(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void onScreenResized() override;
    void registEvent() override;

    void placeHeadAndBars();
    void onPlazaInited();
    void rebuildPanels();
    void fillMainButton(int index, Button* button, GameTreeNode* entry, bool sub);
    void fillPanel3(const std::vector<GameTreeNode*>& entries, const std::vector<GameTreeNode*>& innerApps);
    void cycleMoreTip(int next);
    void openMoreGames();
    void startQuick(GameTreeNode* node, int gameId);
    void startAnimations();
    void loadExtPlugins();
    void placeBesideRanking();
    void placeGirl();
    void fitLeftBar();
    float panelsLeft();
    float panelsRight();
    void shrinkPanels(float scale);
    float rightBarReserve();
    float panelsEdge();
    void fitGirlBesidePanels(float leftEdge);
    void checkFingerHint(const UserGameInfo* record);
    void pauseAnimations(bool paused);

    Node* _upperPanel = nullptr;
    Node* _belowPanel = nullptr;
    Node* _hallPanel = nullptr;
    Node* _leftBar = nullptr;
    Node* _rightBar = nullptr;
    Node* _girl = nullptr;
    Button* _fastStartBtn = nullptr;
    HeadInfoLayer* _head = nullptr;
    std::array<HallBtnInfo, 3> _hallBtnInfoArr{};
    bool _residentAniLoaded = false;
    bool _buttonSaoGuangAniLoaded = false;
    Weak<Node> _rankPluginLayer;
    Weak<Layout> _fastSweep;
    // Optional rather than plain float, because 0 is a valid coordinate and could not also mean
    // that nothing has been recorded yet.
    std::optional<float> _girlY;
    std::optional<float> _leftBarY;
    float _panelsScale = 1;
    float _panelsReserve = 0;
    float _panelsShifted = 0;
    // Holds one slot per entry of PANELS; a slot is empty until a placement has been stored in it.
    std::array<std::optional<Placement>, PANELS.size()> _panelsPlacement{};
    std::optional<float> _girlScale;
    // Has three states, so that "not decided yet" stays distinct from a decided false.
    std::optional<bool> _girlWanted;
};

}  // namespace qx
