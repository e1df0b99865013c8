// One match's rewards and details, with the button that signs the user up or takes him out of it.
#pragma once

#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/DialogBase.h"

#include <vector>

namespace qx {

class ListView;
class MatchRoomDaemon;

class MatchInfoLayer : public DialogBase {
public:
    struct Reward {
        std::string tag;  // "wealth", "ticket", "diamond", a package name, or empty
        std::string text;
    };
    struct RewardLine {
        std::string label;
        std::vector<Reward> rewards;
    };
    // Lines of words: a label, then rewards such as "5000<wealth>"; blank lines and double blanks count nothing.
    static std::vector<RewardLine> parseRewards(std::string_view detail);

    explicit MatchInfoLayer(MatchRoomDaemon& daemon);
    void onClose() override;

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override { hallEventBus().off(this); }
    void showButtons();
    void selectTab(bool rewards);
    void buildRewards();
    void addRewardRow(ListView* list, const RewardLine& line);
    void buildDetails();
    float detailsHeight();
    void fitToTabs();
    void onCanSign(bool canSign);

    Weak<MatchRoomDaemon> _daemon;
    LayoutTemplate _row;
    LayoutTemplate _item;
};

}  // namespace qx
