/*
 * Runs the whole page from one table that ties each option to its store key, its check boxes and
 * their values. The page's state is the chosen position of each option, counted from 1: restoring
 * and touching set it, and the fee, the tip and the create request are worked out from it. Boxes
 * are bound before choices are restored, because restoring marks them through the handles that
 * binding collects.
 */
#include "hall/ui/gamebox/GameBoxRuleLayer230.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"

namespace qx {

namespace {

using Mode = GameBoxRuleLayer230::BoxMode;

struct Option {
    Mode mode;
    const char* storeKey;
    const char* optionKey;  // in the options text; none for the rounds
    // A box and its value share a position, except for the shuffle, whose single box has two
    // values. The names are also what the store keeps, so a renamed box makes an old choice fall
    // back to the first.
    std::vector<const char*> boxes;
    std::vector<int> values;
};

// The rows must stand in the order of BoxMode, since optionOf() takes the mode less one as the
// row.
const Option OPTIONS[] = {
    {Mode::kMainCard,
     "MAIN_CARD",
     "mainCardMode",
     {"main_checkBox_0", "main_checkBox_1", "main_checkBox_2"},
     {0, 1, 3}},
    {Mode::kModel, "MODEL", "chaoDiMode", {"model_checkBox_1", "model_checkBox_2"}, {0, 1}},
    {Mode::kRound, "ROUND", "", {"round_checkBox_1", "round_checkBox_2", "round_checkBox_3"}, {4, 8, 12}},
    // Its stored value is "1" unselected and "2" selected, and a new page never takes it back.
    {Mode::kPlay, "SHULFF_CARD", "playShulffCard", {"play_checkBox"}, {0, 1}},
    {Mode::kFee, "PAY", "PayRule", {"fee_checkBox_1"}, {1}},
    {Mode::kBaseScore,
     "BASE_SCORE",
     "baseScore",
     {"score_checkBox_1", "score_checkBox_2", "score_checkBox_3", "score_checkBox_4"},
     {200, 800, 4000, GameBoxRuleLayer230::PRACTICE_BASE}},
    {Mode::kdelegate,
     "DELEGATE_MODE",
     "timeOutHosting",
     {"delegate_checkBox_1", "delegate_checkBox_2", "delegate_checkBox_3"},
     {0, 15, 60}},
};

// Restored in this order; the shuffle is not.
constexpr Mode RESTORED[] = {Mode::kMainCard, Mode::kModel,     Mode::kRound,
                             Mode::kFee,      Mode::kBaseScore, Mode::kdelegate};
// The order of the pairs in the options text.
constexpr Mode OPTION_ORDER[] = {Mode::kModel, Mode::kMainCard,  Mode::kPlay,
                                 Mode::kFee,   Mode::kBaseScore, Mode::kdelegate};

constexpr const char* PLAY_UNSELECTED = "1";
constexpr const char* PLAY_SELECTED = "2";
// The place of PRACTICE_BASE among the base scores; the two must move together.
constexpr int PRACTICE_POSITION = 4;
constexpr Money FEE_SHARE_OF_BASE = 10;

// By base-score position, then rounds position; practice asks for nothing.
constexpr Money MINIMUM_WEALTH[4][3] = {{1000, 2500, 4000}, {5000, 10000, 15000}, {25000, 50000, 75000}, {0, 0, 0}};

const Option& optionOf(Mode mode) { return OPTIONS[mode - 1]; }

std::size_t slot(Mode mode) { return static_cast<std::size_t>(mode - 1); }

// An absent key counts as the first box, or as unselected for the shuffle.
std::string storedChoice(const Option& option) {
    // Anything stored that is not a string is treated like an absent key.
    const Json& stored = theUserDefault->get(option.storeKey);
    if (stored.isString()) return stored.asString();
    return option.mode == Mode::kPlay ? PLAY_UNSELECTED : option.boxes.front();
}

}  // namespace

// Positions outside the table give 0, the same answer as practice. Base position 2 with rounds
// position 3 gives 15000.
Money GameBoxRuleLayer230::minimumWealth(int baseIndex, int roundIndex) {
    if (baseIndex < 1 || baseIndex > 4 || roundIndex < 1 || roundIndex > 3) return 0;
    return MINIMUM_WEALTH[baseIndex - 1][roundIndex - 1];
}

void GameBoxRuleLayer230::onMemberAsigned() {
    for (const Option& option : OPTIONS) bind(option.mode);
    for (const Mode mode : RESTORED) restore(mode);
    // The shuffle's index still has its starting 1, unselected, and the box is cleared to agree
    // with it.
    if (CheckBox* play = _boxes[slot(kPlay)].empty() ? nullptr : _boxes[slot(kPlay)].front().get())
        play->setSelected(false);
    showFee();
}

void GameBoxRuleLayer230::bind(BoxMode mode) {
    const Option& option = optionOf(mode);
    Node* panel = child("setting_panel");
    for (std::size_t position = 0; position < option.boxes.size(); ++position) {
        CheckBox* box = tryFind<CheckBox>(panel, option.boxes[position]);
        if (!box) {
            log::warn("the rule page has no check box {}: not bound", option.boxes[position]);
            // An empty handle holds the missing box's place, so that the boxes after it keep the
            // positions of their values.
            _boxes[slot(mode)].emplace_back();
            continue;
        }
        box->setClickSound(true);
        box->onChange(
            {this, [this, mode, position](bool selected) { choose(mode, static_cast<int>(position) + 1, selected); }});
        _boxes[slot(mode)].emplace_back(box);
    }
}

// A stored choice that names no box of the page takes the first box, so that every option has a value.
void GameBoxRuleLayer230::restore(BoxMode mode) {
    const Option& option = optionOf(mode);
    const std::string stored = storedChoice(option);
    // The names are compared as text, because one side is a std::string. A stored round_checkBox_2
    // gives position 2, which is 8 rounds.
    const auto named = std::ranges::find(option.boxes, stored);
    const int position = named == option.boxes.end() ? 1 : static_cast<int>(named - option.boxes.begin()) + 1;
    _index[slot(mode)] = position;
    for (std::size_t each = 0; each < _boxes[slot(mode)].size(); ++each)
        if (CheckBox* box = _boxes[slot(mode)][each].get()) box->setSelected(static_cast<int>(each) + 1 == position);
}

// Takes a touch into the index, the marks and the store, in that order for a group; the fee is
// drawn last, since it reads the new index.
void GameBoxRuleLayer230::choose(BoxMode mode, int position, bool selected) {
    const Option& option = optionOf(mode);
    std::string choice;
    if (mode == kPlay) {
        // The only box is always at position 1, so its state, not its position, sets the index.
        _index[slot(mode)] = selected ? 2 : 1;
        choice = selected ? PLAY_SELECTED : PLAY_UNSELECTED;
    } else {
        // The touched box stays chosen, so touching the chosen one changes nothing.
        for (std::size_t each = 0; each < _boxes[slot(mode)].size(); ++each)
            if (CheckBox* box = _boxes[slot(mode)][each].get())
                box->setSelected(static_cast<int>(each) + 1 == position);
        _index[slot(mode)] = position;
        choice = option.boxes[static_cast<std::size_t>(position - 1)];
    }
    // An absent key compares as the default, so choosing the default then writes nothing.
    if (choice != storedChoice(option)) theUserDefault->set(option.storeKey, choice);
    // Only these two options enter into the fee and the minimum wealth of the tip.
    if (mode == kRound || mode == kBaseScore) {
        showFee();
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_GAMEBOX_TIP_UPDATE);
    }
}

Money GameBoxRuleLayer230::fee() const {
    // Practice is settled first, because its base of -1 is a mark and not an amount to reckon
    // with.
    if (index(kBaseScore) == PRACTICE_POSITION) return 0;
    // A base of 800 over 8 rounds costs 800 / 10 * 8 = 640. The bases in the table are multiples
    // of ten, so the division loses nothing.
    return value(kBaseScore) / FEE_SHARE_OF_BASE * value(kRound);
}

void GameBoxRuleLayer230::showFee() {
    if (auto* text = tryFind<Text>(child("setting_panel"), "fee_text"))
        text->setText(fee() > 0 ? format("{}金蛋", GameClientLibUtil::amountText(fee())) : std::string("免费"));
}

int GameBoxRuleLayer230::value(BoxMode mode) const {
    const Option& option = optionOf(mode);
    if (mode == kPlay) return index(kPlay) == 2 ? 1 : 0;
    // The clamp keeps the lookup inside the values whatever the index holds.
    const auto position = static_cast<std::size_t>(std::clamp(index(mode), 1, static_cast<int>(option.values.size())));
    return option.values[position - 1];
}

std::optional<std::string> GameBoxRuleLayer230::getTipText() const {
    // The minimum in whole digits, as its table writes it.
    return format("提示：{}金蛋以上可进入", minimumWealth(index(kBaseScore), index(kRound)));
}

bool GameBoxRuleLayer230::getIsCanParctice() const {
    const int scheme = theConfigMgr->getHallCfg().AristocratSchemeId;
    // Scheme 0 lets everyone practise; any other asks for an unfrozen membership of that scheme at
    // the required level.
    if (scheme == 0) return true;
    const AristocratInfo* vip = theMyself->GetAristocratInfoById(scheme);
    if (vip && vip->level >= PRACTICE_VIP_LEVEL && !vip->isFrozen) return true;
    // Opening this layer is how the user learns why getCreateBoxInfo() then returns nothing.
    GameClientLibUtil::showAristocratRechargeLayer(PRACTICE_VIP_LEVEL, ClientString::STRING_ARISTOCRAT_GAME_BOX);
    return false;
}

std::optional<CreateBoxInfo> GameBoxRuleLayer230::getCreateBoxInfo() {
    const bool practice = index(kBaseScore) == PRACTICE_POSITION;
    if (practice && !getIsCanParctice()) return std::nullopt;
    std::vector<std::string> pairs;
    // On the first boxes, with the shuffle off, this gives
    // chaoDiMode=0,mainCardMode=0,playShulffCard=0,PayRule=1,baseScore=200,timeOutHosting=0.
    for (const Mode mode : OPTION_ORDER) pairs.push_back(format("{}={}", optionOf(mode).optionKey, value(mode)));
    // Practice is written in two ways: the options text says baseScore=-1 while the field carries
    // 0, and the category changes with it.
    CreateBoxInfo info{.boxRound = value(kRound),
                       .baseScore = practice ? 0 : value(kBaseScore),
                       .options = text::join(pairs, ","),
                       .duration = 0,
                       .payRule = value(kFee),
                       .categoryId = practice ? PRACTICE_CATEGORY : CATEGORY};
    log::info("private room rules: {} rounds, base {}, {}", info.boxRound, info.baseScore, info.options);
    return info;
}

}  // namespace qx
