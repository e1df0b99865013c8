// The choice of doubling after the deal: no doubling, double or super double within a few seconds, the last with a
// super-double card that the player holds or buys.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx {
class Button;
}

namespace qx::game {

class ClockNode;

// What the chooser offers for the player's wealth and cards.
struct DoubleOffer {
    bool doubleEnabled = false;
    bool superEnabled = false;
    bool cannotDouble = false;  // the player cannot choose; "no doubling" goes by itself
    bool showCost = false;
    bool showHeld = false;

    static DoubleOffer of(Money wealth, int cardsHeld, Money minDouble, Money minSuperDouble);
};

class DoubleModeNode : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/doubleModeNode.csb";
    static constexpr float STACKED_RISE = 80;

    DoubleModeNode() : QxBaseNode(RESOURCE_FILENAME) {}

    void onFreshDoubleUI();
    void sendDoubleSelect(DoubleChoice choice);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onNodeLoaded() override;

    void onShowClock(int seconds);
    void dropClock();
    void onEventFrameInitComplete();
    void showChooser(bool shown);

    Button* _double = nullptr;
    Button* _superDouble = nullptr;
    Button* _cancel = nullptr;
    ClockNode* _clock = nullptr;
    // A choice goes once a showing of the chooser, whether the player, the clock or the refresh made it.
    bool _chosen = false;
};

}  // namespace qx::game
