// The friend room's record panel: each round's scores, the players ranked by their sums, and the room's rules. After
// the last round, or once the room was dismissed, it is the room's last screen, and closing it leaves the table.
#pragma once

#include "dravelune/views/panel/LayerEx.h"
#include "engine/ui/RowsFit.h"

#include <optional>

namespace qx::game {

class FriendAchLayer : public LayerEx<FriendAchLayer> {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/FriendAchLayer.csb";
    static constexpr const char* CSNODE_NAME = "CSNode";
    static constexpr const char* RESULT = "reuslt";
    static constexpr const char* DISMISS = "dismiss";
    static constexpr double CLOSE_DELAY = 5;
    static constexpr float LONE_AGAIN_X = 405;
    // Under the pages: the buttons' row, or the frame's margin where no button shows.
    static constexpr float BUTTON_ROW = 110;
    static constexpr float BARE_BOTTOM = 30;
    // Around the rules' column, within its page.
    static constexpr float RULES_MARGIN = 40;
    enum Tab { kAchLayer = 1, kRankLayer = 2, kRuleLayer = 3 };

    explicit FriendAchLayer(std::string mode) : userdata(std::move(mode)) {}

    static std::vector<Binding> RESOURCE_BINDING();
    void Events();
    void init();

    void setState(Tab tab);
    Tab state() const { return _tab; }
    void updateLayer();
    void updateRuleLayer();
    // The rounds as the rules page writes them.
    static std::string roundText(int rounds);

    void onClickAch() { chooseTab(kAchLayer); }
    void onClickRank() { chooseTab(kRankLayer); }
    void onClickRule() { chooseTab(kRuleLayer); }
    void onClickAgain() { onClickClose(); }
    void onClickShare();
    void onClickClose();
    void touchClose();
    void Close();

    std::string userdata;

private:
    bool ending() const { return userdata == RESULT || userdata == DISMISS; }
    void fillRecords();
    void fillRanking();
    // A tab that the player taps keeps the tabs where he tapped them.
    void chooseTab(Tab tab);
    void fitPanel();
    float pageHeight(Tab tab) const;

    Tab _tab = kRuleLayer;
    LayoutTemplate _achRow;
    LayoutTemplate _rankRow;
    RowsFit _achFit;
    RowsFit _rankFit;
    float _fullHeight = 0;
    float _fullPage = 0;
    // The panel's top, where its tabs stand, once the player has chosen a tab.
    std::optional<float> _top;
};

}  // namespace qx::game
