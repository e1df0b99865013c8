/*
 * Fills the tables of rules that decide, from the channel and the user's labels, whether a game,
 * room or web page is hidden.
 */
#include "hall/config/GameHideListCfg.h"

#include "base/Text.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallRecords.h"

#include <algorithm>

namespace qx {

HideRule hideBelowLabel(std::vector<std::string> channels, std::string label, double threshold) {
    // The rule is called after this function has returned, so it keeps its own copies of the
    // arguments.
    return [=](std::string_view channel, const UserLabels& labels) {
        if (std::ranges::find(channels, channel) == channels.end()) return false;
        const auto found = labels.values.find(label);
        // A user without the label is treated as below the threshold. A value equal to it does not
        // hide: with 20, 19 hides and 20 does not.
        return found == labels.values.end() || text::toDouble(found->second) < threshold;
    };
}

GameHideListCfg::GameHideListCfg() {
    Games[410] = hideBelowLabel({"HuaWei", "XiaoMi"}, HallConstants::UE_PAY_LVL, 20);
    Rooms["1+1"] = [](std::string_view, const UserLabels&) { return false; };
    Webs["web_torvane"] = [](std::string_view, const UserLabels&) { return true; };
}

}  // namespace qx
