// The one-shot extra time of a VIP player whose turn ran out: a rising notice, then a countdown that goes away at
// zero or as soon as anybody plays or passes.
#pragma once

#include "dravelune/views/clock/ClockNode.h"

namespace qx::game {

class ClockAristocratNode : public CountdownBase {
public:
    static constexpr const char* LAYOUT = "dravelune/ui/clock_node_aristocrat.csb";

    ClockAristocratNode(int seconds, Callback<> onTimeout = {}, bool silent = false)
        : CountdownBase(LAYOUT), _seconds(seconds), _silent(silent) {
        _onTimeout = std::move(onTimeout);
    }

    void stopClock() { removeFromParent(); }
    void showTipAni();

protected:
    void onCreate() override;
    void finish() override;

private:
    int _seconds;
    bool _silent;
};

}  // namespace qx::game
