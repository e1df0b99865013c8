// The developer's view of the game's log file, Debug.txt in the writable folder, and the overlay that lists it.
// Nothing in a running game opens the overlay; the table scene can, under the pop-up name "debug".
#pragma once

#include "engine/Layer.h"
#include "engine/Route.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/Screen.h"

#include <string>
#include <vector>

namespace qx {
class ScrollView;
}

namespace qx::game {

inline constexpr Route<> ROUTE_DEBUG_LAYER{"dravelune.debug"};

class DebugLog {
public:
    static constexpr const char* FILE_NAME = "Debug.txt";
    static constexpr const char* SEPARATOR = "&&&&&&";
    static constexpr std::int64_t MAX_AGE = 86400;

    // Reads the file, and starts it afresh when it has no dated first entry or that one is a day old.
    void initFile();
    // Reads the file again, once initFile has run; the game writes no lines of its own.
    void record(std::string_view text);
    // The kept text cut at the separators, with every "[" beginning a line of its own.
    std::vector<std::string> getLog() const;

private:
    void read();

    bool _initialised = false;
    std::string _text;
};

// A full-screen layer with the log panel, which the finger drags, and a button that shows and hides it.
class ColorLayer : public Screen<Layer> {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/DebugNode.csb";
    static constexpr const char* TOGGLE_PICTURE = "dravelune/images/lottery/btn_ani_icon_1.png";

protected:
    void onCreate() override;
    bool handleTouch(const Touch& touch) override;
    // Takes a drag from the list and the buttons, so that the panel moves wherever the finger holds it.
    bool interceptTouch(const Touch& touch) override;

private:
    void buildList();

    DebugLog _log;
    Node* _panel = nullptr;
    ScrollView* _scroll = nullptr;
    LayoutTemplate _line;
    Size _content;
    bool _dragging = false;
};

}  // namespace qx::game
