// Finds, from the cards a player touched, the combination of his hand that they belong to: a straight, a run of
// pairs or triples, a triple or a bomb, freely or so that it beats the play on the table. Also matches a raised
// selection against the hint bombs.
#pragma once

#include "dravelune/models/core/rules/Card.h"

#include <array>
#include <optional>

namespace qx::game {

class TouchLogic {
public:
    static constexpr int LOGIC_SLOTS = 21;  // logic values 1 to 20

    // Counts the hand; every tip reads these counts.
    void ClassifyCardChoose(const CardList& hand);

    // Free tips: hand, touched cards. Empty when there is none.
    CardList TouchTipSingle(const CardList& hand, const CardList& touched) const;
    CardList TouchTipPairs(const CardList& hand, const CardList& touched) const;
    CardList TouchTipThree(const CardList& hand, const CardList& touched) const;
    CardList TouchTipBomb(const CardList& hand, const CardList& touched) const;
    CardList TouchTipSingleLink(const CardList& hand, const CardList& touched) const;
    CardList TouchTipDoubleLink(const CardList& hand, const CardList& touched) const;
    CardList TouchTipThreeLink(const CardList& hand, const CardList& touched) const;
    CardList touchTipAll(const CardList& hand, const CardList& touched) const;

    // Tips that beat the play: hand, play, touched cards.
    CardList TouchTipPairsOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipThreeOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipSingleLinkOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipDoubleLinkOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipThreeLinkOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipBombOther(const CardList& hand, const CardList& play, const CardList& touched) const;
    CardList TouchTipBombOther_NO(const CardList& hand, const CardList& touched) const;
    CardList touchTipAllOther(const CardList& hand, const CardList& play, const CardList& touched) const;

    // The selection without the hint bombs that it holds whole.
    static CardList isExcessCard(const CardList& selected, const CardGroups& hints);
    // What is still missing from the first hint bomb without wild cards that holds the selection.
    static CardList getResultIdx(const CardList& selected, const CardGroups& hints);
    static bool isExistBaida(const CardList& play);

    // One card of the hand for each logic value listed, no card twice.
    static CardList GetCardByLogicValue(const CardList& hand, const std::vector<int>& values);

    int held(int logic) const { return logic > 0 && logic < LOGIC_SLOTS ? chooseScanTable[logic] : 0; }

    // Which counts of a value a run may use, how many cards of each value it takes, and its least length.
    struct RunKind {
        int fewest, most, each, shortest;
    };

private:
    CardList freeRun(const CardList& hand, const CardList& touched, RunKind kind) const;
    CardList beatingRun(const CardList& hand, const CardList& play, const CardList& touched, RunKind kind,
                        int lastStart, int leastTouched) const;
    bool runHeld(int start, int length, RunKind kind) const;
    template <class Accept>
    CardList cheapestValue(const CardList& hand, const std::vector<int>& values, Accept accept) const;

    std::array<int, LOGIC_SLOTS> chooseScanTable{};
    std::vector<int> chosseSingle, chossePairs, chosseThree, chosseBomb;
};

}  // namespace qx::game
