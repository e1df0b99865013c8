// The panel base builds a panel from its declarations, and the touch cover takes every touch.
#include "dravelune/views/dialogs/GameNoTouchLayer.h"
#include "dravelune/views/panel/LayerEx.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace qx::game {
namespace {

// The panel passes itself to its base as the template argument, so the base can read the layout's
// file, the root node's name and the bindings from these static members.
struct TestPanel : LayerEx<TestPanel> {
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/gamerule_layer.csb";
    static constexpr const char* CSNODE_NAME = "node_root";
    static std::vector<Binding> RESOURCE_BINDING() {
        // The second row names a widget that the layout lacks, on purpose: its field must read as
        // null while the rest of the panel is still built.
        return {{"cancel", "btn_cancel", &TestPanel::onCancel}, {"missing", "no_such_widget", &TestPanel::onCancel}};
    }
    void Events() {
        addEvent(GameEvents::EVENT_REINIT, this, [this] { ++reinits; });
    }
    void onCancel() { ++cancels; }

    int cancels = 0;
    int reinits = 0;
};

class TableDialogsTest : public EngineTest {};

TEST_F(TableDialogsTest, APanelIsBuiltFromItsDeclarations) {
    auto* panel = scene()->add<TestPanel>();
    frame();
    ASSERT_NE(panel->csLayer, nullptr);
    EXPECT_NE(panel->csNode, nullptr);
    EXPECT_EQ(panel->field("missing"), nullptr);
    Widget* cancel = panel->field("cancel");
    ASSERT_NE(cancel, nullptr);
    tap(cancel->worldBox().center());
    EXPECT_EQ(panel->cancels, 1);
    // No frame runs between the post and the check, so the handler has to be called within the
    // post itself.
    postEvent(GameEvents::EVENT_REINIT);
    EXPECT_EQ(panel->reinits, 1);
}

TEST_F(TableDialogsTest, TheCoverTakesEveryTouch) {
    int taps = 0;
    auto* below = scene()->add<Button>();
    below->setContentSize({200, 200});
    below->setPosition(300, 300);
    below->onClick({below, [&taps] { ++taps; }});
    frame();
    // This tap proves that the button can be reached, so the count staying at 1 later is the
    // cover's doing.
    tap({300, 300});
    EXPECT_EQ(taps, 1);
    scene()->add<GameNoTouchLayer>();
    frame();
    tap({300, 300});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace qx::game
