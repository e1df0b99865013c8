// The sub-lobby page that lists one category of the game tree, or the entries behind the main page's "more": a big
// cell for each main entry and shared cells, two by two, for the others.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/HallBase.h"
#include "hall/ui/hall/IHallMinor.h"

namespace qx {

class Button;
class ScrollView;

class HallGameListLayer : public QxBaseLayer, public HallBase, public IHallMinor {
public:
    static constexpr float CELL_GAP = 25;
    static constexpr int PARTICLE_Z = 10;

    struct GameList {
        GameEntryLists lists;
        bool supportFast = false;
        GameTreeNode* treeNode = nullptr;
    };

    HallGameListLayer();

    void updateGameLsit(const GameList& list);

    bool isSupportLayerTitle() const override { return false; }
    bool isSupportFastQuick() const override { return _supportFast; }
    bool dispatchFastQuickClicked() override;
    std::optional<Rect> boardContent() const override;

private:
    struct StageItem {
        Weak<Node> cell;
        Weak<Node> showPart;
    };

    void onInit() override { _initHallBase(); }
    void onMemberAsigned() override;
    void registEvent() override;

    Node* newCell();
    void addMainEntry(GameTreeNode* node);
    void addSubEntry(GameTreeNode* node, int count, Node*& cell);
    void prepareButton(Button* button, GameTreeNode* node, bool main);
    void layoutScrollView();
    void tryUpdateGameStageInfo();

    Weak<GameTreeNode> _treeNode;
    bool _supportFast = false;
    ScrollView* _gameScrollView = nullptr;
    LayoutTemplate _listExample;
    StageItem _gameStageItem;
};

// The picture of an entry's button in the game list, or empty to keep the template's.
std::string gameListPicture(const GameTreeNode* node, bool main);

}  // namespace qx
