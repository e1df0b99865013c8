// The rule page of game 225: a base of 1, 2 or 5 and a spring worth 100, 200 or double, for one round that is free
// for the time being. It keeps nothing: every page starts on the first boxes.
#pragma once

#include "hall/ui/gamebox/GameBoxRuleLayer.h"

namespace qx {

class CheckBox;

class GameBoxRuleLayer225 : public GameBoxRuleLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "rules/uibehave_3/game_box_rule_225.csb";

    GameBoxRuleLayer225() { setName("GameBoxRuleLayer225"); }

    std::optional<CreateBoxInfo> getCreateBoxInfo() override;

private:
    struct Group {
        const char* prefix;
        std::array<int, 3> values;
    };
    static constexpr Group BASE{"base_checkBox_", {1, 2, 5}};
    static constexpr Group SPRING{"spring_checkBox_", {100, 200, 2}};

    void onInit() override;
    void bind(const Group& group, int& chosen);
    void showCost();

    int _base = BASE.values[0];
    int _spring = SPRING.values[0];
};

}  // namespace qx
