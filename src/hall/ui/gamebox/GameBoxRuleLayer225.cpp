/*
 * Shows two groups of check boxes and turns the touched ones into a create request. Each group
 * writes its choice straight into a field of the page, and getCreateBoxInfo() reads those fields
 * when asked. The cost line is drawn once, at the start.
 */
#include "hall/ui/gamebox/GameBoxRuleLayer225.h"

#include "base/Text.h"
#include "engine/ui/CheckBox.h"
#include "host/Myself.h"

namespace qx {

namespace {

constexpr const char* COST_TEXT = "限时免费";
constexpr Color COST_WARNING{255, 64, 64};
constexpr Color COST_FINE{71, 191, 60};

}  // namespace

void GameBoxRuleLayer225::onInit() {
    // Without the layout no box is bound, and the request carries the fields' starting values.
    if (!layoutExists(RESOURCE_FILENAME)) return;
    loadRoot(RESOURCE_FILENAME);
    bind(BASE, _base);
    bind(SPRING, _spring);
    showCost();
}

// One box of a group is chosen at a time, and a touch on it keeps it chosen.
void GameBoxRuleLayer225::bind(const Group& group, int& chosen) {
    std::vector<Weak<CheckBox>> boxes;
    for (std::size_t position = 0; position < group.values.size(); ++position)
        boxes.emplace_back(child<CheckBox>(format("setting_panel/{}{}", group.prefix, position)));
    for (std::size_t position = 0; position < boxes.size(); ++position) {
        CheckBox* box = boxes[position].get();
        // The mark on the first box agrees with the field's starting value; `chosen` itself is
        // written only on a touch.
        box->setSelected(position == 0);
        box->setClickSound(true);
        // `chosen` is held by reference past this call, so it must be a field of the page, not a
        // local.
        box->onChange({this, [boxes, position, &chosen, value = group.values[position]](bool) {
                           for (std::size_t each = 0; each < boxes.size(); ++each)
                               if (CheckBox* other = boxes[each].get()) other->setSelected(each == position);
                           chosen = value;
                       }});
    }
}

void GameBoxRuleLayer225::showCost() {
    const bool belowZero = theMyself->GetDiamond() < 0;
    Text* cost = child<Text>("setting_panel/cost_text");
    cost->setText(COST_TEXT);
    cost->setTextColor(belowZero ? COST_WARNING : COST_FINE);
    setShown("setting_panel/cost_warn_img", belowZero);
}

std::optional<CreateBoxInfo> GameBoxRuleLayer225::getCreateBoxInfo() {
    // With the second base box touched, the options read JiShu=2,QuanGuan=100,Cost=0,BoxRound=1.
    return CreateBoxInfo{.boxRound = 1,
                         .baseScore = _base,
                         .options = format("JiShu={},QuanGuan={},Cost=0,BoxRound=1", _base, _spring),
                         .duration = 0,
                         .payRule = 0};
}

}  // namespace qx
