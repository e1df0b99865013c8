#include "plugin/qxPluginWelfareCentre/WelfareCentre.h"

#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/anim/Particles.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/controller/LobbyStage.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "WelfareCentre";
constexpr const char* LOBBY_MODULES = "hall.uibehave_3.ui.";
constexpr const char* ROW_SPARKLE = "plugin/qxPluginWelfareCentre/res/particle/row_sparkle.plist";
constexpr int SPARKLE_Z = 1;
// An empty hub keeps room for one row.
constexpr float MIN_LIST_HEIGHT = 120;

bool moduleExists(const std::string& name) { return theModules->find<Route<>::Factory>(name) != nullptr; }

// The screen of a plug-in's row, or nothing when the plug-in has none or its button would be hidden.
std::string pluginScreen(const std::string& name) {
    std::string src = pluginModuleName(name, name + "Layer");
    if (!moduleExists(src)) src = LOBBY_MODULES + name + "Layer";
    if (!moduleExists(src)) return {};
    Node* button = createPluginButton(name);
    PluginBtnLayer* contract = pluginContract(button);
    return contract && contract->isShowBtn() ? src : std::string();
}

}  // namespace

std::vector<WelfareItem> WelfareCentreModule::initModule(std::string_view file) {
    std::vector<WelfareItem> rows;
    const Json list = GameClientLibUtil::readJsonToTable(file);
    for (const Json& entry : list["itemsInfo"].items()) {
        const std::string name = entry["uiName"].asString();
        const std::string src = entry["isPlugin"].asBool() ? pluginScreen(name) : LOBBY_MODULES + name;
        // A row whose screen cannot be built would do nothing when its button is pressed.
        if (src.empty() || !moduleExists(src)) continue;
        rows.push_back({entry["title"].asString(), entry["desc"].asString(), entry["icon"].asString(),
                        entry["event"].asString(), src});
    }
    return rows;
}

WelfareCentreBtnLayer::WelfareCentreBtnLayer()
    : ShortcutBtnLayer("plugin/ui/bottom_tip_ui.csb", "plugin/qxPluginWelfareCentre/res/welfareCentre_btn.png", true) {}

namespace {
// The showing of the lobby, and its day, in which the dot was lit; none once the button has been pressed.
struct LitDot {
    int hallEntry = -1;
    std::string day;
};
LitDot& litDot() { return theHallDataMgr->perRun<LitDot>(); }
}  // namespace

// The dot lights on the first showing of the button on a day, pressed or not, and a later showing that day has none.
// A bar made again for another window shape within the same showing of the lobby keeps it.
void WelfareCentreBtnLayer::onEnter() {
    const int entry = LobbyStage::stage().hallEntries;
    if (markFirstToday(theConfigMgr->getUserPluginCfg(), DATE_KEY)) litDot() = {entry, todayText()};
    setShown("tip_flag_img", litDot().hallEntry == entry && litDot().day == todayText());
}

void WelfareCentreBtnLayer::onBtnClicked() {
    theDirector->runningScene()->addChild(requirePlugin(PLUGIN, "WelfareCentreLayer"));
    litDot() = {};
    setShown("tip_flag_img", false);
}

void WelfareCentreLayer::onInit() {
    loadRoot("plugin/qxPluginWelfareCentre/res/ui/welfare_centre_layer.csb");
    onClick("close_btn", [this] { onClose(); });
    auto* list = child<ListView>("item_list");
    const LayoutTemplate example = takeTemplate(child("example"));
    list->removeAllItems();
    list->setScrollBarEnabled(false);
    for (const WelfareItem& item : WelfareCentreModule::initModule()) {
        Node* row = list->addItem(example.make());
        auto* picture = seek<ImageView>(row, "item_img");
        picture->setPicture(item.icon);
        seek<Text>(row, "title")->setText(item.title);
        seek<Text>(row, "describe")->setText(item.desc);
        Particles* sparkle = loadParticles(ROW_SPARKLE);
        sparkle->setPosition(picture->position());
        picture->parent()->addChild(sparkle, picture->zOrder() + SPARKLE_Z);
        onClick(seek<Widget>(row, "btn"), [this, src = item.src] {
            Node* screen = Route<>{src.c_str()}.create();
            if (!screen) return;
            yieldClose("close_btn", screen);
            yieldPanel("bg_img", screen);
            theDirector->runningScene()->addChild(screen);
        });
        ++_rows;
    }
    fitToRows(list);
}

// The dialog is as tall as its rows, up to the layout's list; more rows than that scroll.
void WelfareCentreLayer::fitToRows(ListView* list) {
    list->arrange();
    const float spare = list->contentSize().height - std::max(list->itemsLength(), MIN_LIST_HEIGHT);
    if (spare <= 0) return;
    Node* frame = child("bg_img");
    list->setContentSize({list->contentSize().width, list->contentSize().height - spare});
    frame->setContentSize({frame->contentSize().width, frame->contentSize().height - spare});
}

void registerWelfareCentre() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "WelfareCentreBtnLayer"),
                                      [] { return static_cast<Node*>(create<WelfareCentreBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "WelfareCentreLayer"),
                                      [] { return static_cast<Node*>(create<WelfareCentreLayer>()); });
    // The lobby's own screens that a row may open.
    theModules->add<Route<>::Factory>(std::string(LOBBY_MODULES) + "ShareLayer",
                                      [] { return createAppShareChooser(); });
    theModules->add<Route<>::Factory>(std::string(LOBBY_MODULES) + "NoviceBootLayer", [] {
        auto* guide = create<NoviceBootLayer>();
        guide->showWithFirstPage();
        return static_cast<Node*>(guide);
    });
}

}  // namespace qx
