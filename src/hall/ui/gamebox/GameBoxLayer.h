// The create dialog of private rooms: a button for each game offered, the chosen game's rule page, its tip, and
// the create button, which asks the host for a room of the page's rules.
#pragma once

#include "hall/ui/base/DialogBase.h"

#include <map>

namespace qx {

class GameBoxRuleLayer;
class ListView;

class GameBoxLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_box_layer.csb";
    static constexpr Color TITLE_NORMAL{172, 100, 24};
    static constexpr Color TITLE_SELECTED{255, 250, 218};

    explicit GameBoxLayer(int page) : DialogBase(RESOURCE_FILENAME), _page(page) { setName("GameBoxLayer"); }

    // An empty list offers the games of the private-room list. The first game is chosen at once.
    void setGameList(std::vector<int> gameIds);
    void onGameBtnClick(int gameId);
    void onCreateBox();
    std::optional<int> selectedGame() const { return _selected; }
    // Null for a game without a rule page.
    GameBoxRuleLayer* currentPage() const { return _current.get(); }
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(_rootNode); }

    void reloadGameList();
    Button* buttonOf(int gameId) const;
    void paintButton(Button* button, int gameId, bool selected);
    void showGameRuleLayer(int gameId);
    void fitRuleArea();
    void fitGameColumn();
    void updateTipText();
    void sendCreateRequest();

    int _page;
    std::vector<int> _games;
    std::optional<int> _selected;
    Weak<ListView> _list;
    LayoutTemplate _buttonModel;
    Weak<Node> _ruleArea;
    Size _fullArea;
    float _fullHeight = 0;
    Weak<GameBoxRuleLayer> _current;
    std::map<int, Weak<GameBoxRuleLayer>> _pages;
};

}  // namespace qx
