// The rule page of game 230: wild cards, model, rounds, shuffle, fee, base score and hosting, each a group of check
// boxes. Every choice but the shuffle is kept in the user store and comes back on the next page.
#pragma once

#include "hall/ui/gamebox/GameBoxRuleLayer.h"

#include <array>

namespace qx {

class CheckBox;

class GameBoxRuleLayer230 : public GameBoxRuleLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "rules/uibehave_3/new/game_box_rule_230.csb";
    enum BoxMode { kMainCard = 1, kModel, kRound, kPlay, kFee, kBaseScore, kdelegate };
    static constexpr int OPTION_COUNT = kdelegate;
    static constexpr int PRACTICE_VIP_LEVEL = 3;
    static constexpr int CATEGORY = 23000;
    static constexpr int PRACTICE_CATEGORY = 23004;
    static constexpr int PRACTICE_BASE = -1;  // as the options write it

    GameBoxRuleLayer230() : GameBoxRuleLayer(RESOURCE_FILENAME) { setName("GameBoxRuleLayer230"); }

    std::optional<CreateBoxInfo> getCreateBoxInfo() override;
    std::optional<std::string> getTipText() const override;
    // The position of the option's chosen box, from 1.
    int index(BoxMode mode) const { return _index[static_cast<std::size_t>(mode - 1)]; }
    // The least wealth for the base-score and rounds positions, both from 1.
    static Money minimumWealth(int baseIndex, int roundIndex);
    // What the creator pays for the room as chosen: a tenth of the base score for each round; practice is free.
    Money fee() const;

private:
    void onMemberAsigned() override;
    void bind(BoxMode mode);
    void restore(BoxMode mode);
    void choose(BoxMode mode, int position, bool selected);
    int value(BoxMode mode) const;
    bool getIsCanParctice() const;
    void showFee();

    std::array<int, OPTION_COUNT> _index{1, 1, 1, 1, 1, 1, 1};
    std::array<std::vector<Weak<CheckBox>>, OPTION_COUNT> _boxes;
};

}  // namespace qx
