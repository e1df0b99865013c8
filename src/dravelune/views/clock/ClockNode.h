// The table's reusable one-second countdown: whose turn it is and how long is left, with an alarm in the last
// five seconds. The turn clock, the ready bars, the doubling choice and the dismiss vote each hold one.
#pragma once

#include "base/Callback.h"
#include "engine/Node.h"

namespace qx {
class Layout;
class Text;
}  // namespace qx

namespace qx::game {

// The count and alarm that both clocks share, and their correction after a stay in the background.
class CountdownBase : public Node {
public:
    static constexpr int ALARM_FROM = 5;
    static constexpr int COUNTDOWN_TAG = 907;
    static constexpr int OWN_TURN_REST = 3;

    int remaining() const { return _time; }
    void onResetClockTime();

protected:
    explicit CountdownBase(const char* layout) : _layoutPath(layout) {}
    void onCreate() override;

    // Counts down from the seconds; false when the count ended at once.
    bool count(int seconds, bool silent);
    virtual void finish() = 0;
    Layout* root() const { return _root; }

    Callback<> _onTimeout;

private:
    void tick();

    const char* _layoutPath;
    Layout* _root = nullptr;
    Text* _number = nullptr;
    int _time = 0;
    bool _silent = false;
};

class ClockNode : public CountdownBase {
public:
    static constexpr const char* LAYOUT = "dravelune/ui/clock_node.csb";

    ClockNode() : CountdownBase(LAYOUT) {}

    // Replaces a running countdown; the action runs once, after the clock has hidden, the seconds later.
    void startClock(int seconds, Callback<> onTimeout = {}, bool silent = false);
    void stopClock();

protected:
    void onCreate() override;
    void onCleanup() override { stopClock(); }
    void finish() override;
};

}  // namespace qx::game
