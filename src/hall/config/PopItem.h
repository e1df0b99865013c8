// One rule of config/popup.json: a dialog that takes its turn in a pop-up queue.
#pragma once

#include <string>

namespace qx {

struct PopItem {
    std::string event;    // selects the command row, and is the name that the dialog reports when it closes
    int popType = 1;      // 1 the major queue, 2 the minor one
    std::string channel;  // empty or "all": every app channel
    bool onlyGame = false;
    bool isHolding = false;  // comes back for the queue's next run
    std::string url;
    std::string src;
    int sortId = 0;
};

}  // namespace qx
