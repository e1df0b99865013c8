// The four bars of plug-in buttons on the main page, the bottom bar's "more" button and the strip that it opens.
// Each bar reads its list, makes every listed button, keeps those that want to be shown and lays them out.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/config/PluginListEntry.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <optional>
#include <vector>

namespace qx {

class ListView;
class ScrollView;

// A side bar: columns of four slots from the top down, further columns to the right, each slot as large as the
// layout's template. The right bar's columns end in its own place, the earlier ones standing left of it. The page scales the bar into the room beside the game panels; what would not stand there at a
// readable size waits behind a "more" button in the last slot, which opens it in a strip beside the bar.
class PluginSideLayer : public QxBaseLayer {
public:
    static constexpr int SLOTS_PER_COLUMN = 4;
    // The page shrinks the bar no further than this, where its labels still read; the rest go behind "more".
    static constexpr float READABLE_SCALE = 0.75F;
    static constexpr const char* MORE_SLOT = "more";

    PluginSideLayer(std::string_view layout, PluginType side, int scene);

    int slotCount() const { return static_cast<int>(_slots.size()); }
    // How many of its buttons are visible, in its columns or behind "more".
    int shownCount() const;
    // How wide the columns of that many buttons stand, unscaled; they reach past the bar's own size.
    float columnsWidth(int buttons) const;
    float columnsWidth() const { return columnsWidth(_placed); }
    // How many of so many buttons its columns hold in a room so wide at the readable scale, the last of them "more"
    // when they are fewer.
    int fittingButtons(int buttons, float room) const;
    // The width that the page leaves for the columns at the readable scale: the buttons of columns past it go
    // behind "more".
    void setRoom(float width);

private:
    void onMemberAsigned() override;
    void onNodeLoaded() override;
    void registEvent() override;
    std::vector<std::size_t> visibleSlots();
    void placeVisible();
    void placeSlot(Node* slot, int number) const;
    void holdBehindMore(std::vector<PluginListEntry> entries);

    PluginType _side;
    int _scene;
    Node* _panel = nullptr;
    LayoutTemplate _template;
    std::vector<Weak<Node>> _slots;
    std::vector<PluginListEntry> _entries;  // the slots' entries, in their order
    Weak<Node> _more;
    std::vector<std::string> _behindMore;
    int _placed = 0;
    float _shift = 0;  // how far the columns stand left of the bar's own place
    std::optional<float> _room;
};

class PluginLeftLayer : public PluginSideLayer {
public:
    explicit PluginLeftLayer(int scene);
};

class PluginRightLayer : public PluginSideLayer {
public:
    explicit PluginRightLayer(int scene);
};

// The top bar: a row that keeps the places of buttons that hide themselves later.
class PluginTopLayer : public QxBaseLayer {
public:
    static constexpr float ITEM_MARGIN = 10;
    // The page turns the bar half round so that it grows from the right; the items turn back.
    static constexpr float ITEM_TURN = 180;

    explicit PluginTopLayer(int scene);

private:
    void onMemberAsigned() override;
    void onNodeLoaded() override;

    int _scene;
    ListView* _list = nullptr;
    LayoutTemplate _template;
};

// The bottom bar. Its size comes from the page before it enters; the last slot becomes "more" when the list is long.
class PluginBottomLayer : public QxBaseLayer {
public:
    static constexpr int SLOT_LIMIT = 6;
    static constexpr int WIDE_SLOT_LIMIT = 7;
    static constexpr float SLOT_SPARE = 20;

    explicit PluginBottomLayer(int scene);

    int slotCount() const { return static_cast<int>(_slots.size()); }

private:
    void onMemberAsigned() override;
    void onEnter() override;
    void onParentResized() override;
    void registEvent() override;
    int slotLimit() const;
    void build();
    void placeSlots(bool visibleOnly);

    int _scene;
    bool _built = false;
    Node* _panel = nullptr;
    LayoutTemplate _template;
    std::vector<Weak<Node>> _slots;
};

// The button that holds the bottom list's overflow and opens it as a strip for a few seconds.
class PluginMoreLayer : public QxBaseLayer, public PluginBtnLayer {
public:
    static constexpr double CLOSE_SECONDS = 4;
    // Where the strip's corner stands from this button's: to its left and above it.
    static constexpr float STRIP_LEFT = 460;
    static constexpr float STRIP_RISE = 45;
    static constexpr const char* DATE_KEY = "Plugin.MoreLayer";

    // Over the bottom bar the strip rises above the button; from a side bar it opens beside it.
    enum class Opens { Above, Beside };

    PluginMoreLayer(std::vector<PluginListEntry> entries, int scene, Opens opens = Opens::Above);

    bool isShowBtn() override { return !_entries.empty(); }

private:
    void onLinkBtnCallBack() override;
    void onEnterTransitionFinish() override;
    void registEvent() override;
    void toggle();
    void closeStrip();
    void letStripGo();

    std::vector<PluginListEntry> _entries;
    int _scene;
    Opens _opens;
    Weak<Node> _strip;
    TimerId _closeTimer = TimerId::None;
};

// The strip lies over the lobby's middle page on a light dim of its own, which a tap beside it or the back key closes,
// so that it reads as a menu over the page rather than a bar lying on its tiles.
// When its time is up it fades away rather than vanishing, and until it has gone it answers as before: a press that
// is on it then, or that lands on it as it fades, keeps it in full sight until the press ends, so that a press meant
// for a button in sight does what the button says and never falls through to the game panels beneath.
class PluginBottomMoreLayer : public DialogBase {
public:
    static constexpr float GAP = 10;
    static constexpr float SCREEN_MARGIN = 10;
    static constexpr Color STRIP_DIM = BLACK.withAlpha(110);
    static constexpr double FADE_SECONDS = 0.4;

    PluginBottomMoreLayer(std::vector<PluginListEntry> entries, int scene);

    // The size of its background, which its buttons may have widened.
    Size getInnerSize() const;
    // Where the layout's lower left corner stands on the screen.
    void placeStrip(Vec2 place);
    // The strip's left edge at the point, its middle at the point's height but its foot no lower than the lowest
    // height given, within the screen.
    void placeBeside(Vec2 point, float lowest);
    // Its time is up: it fades away once no press is on it, and goes.
    void leave();

protected:
    bool handleTouch(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    float rowWidth(int buttons) const;
    int buttonsPerRow(int count) const;
    void notePress(const Touch& touch);
    bool isPressed() const;
    void fadeAway();

    std::vector<PluginListEntry> _entries;
    int _scene;
    int _count = 0;
    bool _leaving = false;
    Node* _background = nullptr;
    ScrollView* _scroll = nullptr;
    LayoutTemplate _button;
    LayoutTemplate _separator;
};

}  // namespace qx
