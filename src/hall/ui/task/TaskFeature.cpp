/*
 * Gives the lobby a shortcut button with a badge for unreceived quest rewards, and ties
 * ROUTE_TASK, which a tap on the button opens, to TaskLayer. The badge is drawn on entering and
 * again at each award count event.
 */
#include "hall/ui/task/TaskFeature.h"

#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/task/TaskLayer.h"

namespace qx {

namespace {

constexpr const char* TOP_COUNT = "plugin/ui/top_tip_count_ui.csb";

}  // namespace

TaskBtnLayer::TaskBtnLayer() : ShortcutBtnLayer(TOP_COUNT, "plugin/qxPluginTask/res/task_btn.png", true) {}

bool TaskBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_TASK); }

void TaskBtnLayer::onBtnClicked() { ROUTE_TASK.open(); }

void TaskBtnLayer::registEvent() {
    listen(HallEventType::EVENT_QUEST_AWARD_COUNT_CHANGED, [this] { showCount(); });
}

// A count of 0 hides the badge; 9 shows it at its normal size and 10 at 1.3 times that.
void TaskBtnLayer::showCount() {
    const int count = thePlazaQuestMgr->getUnreceivedQuestCount();
    Node* badge = child("tip_flag_img");
    badge->setVisible(count > 0);
    badge->setScale(count >= LARGE_COUNT ? LARGE_SCALE : 1);
    setText("count", std::to_string(count));
}

void registerTaskCentre() {
    ROUTE_TASK.fill<TaskLayer>();
    theModules->add<Route<>::Factory>(pluginModuleName("Task", "TaskBtnLayer"),
                                      [] { return static_cast<Node*>(create<TaskBtnLayer>()); });
}

}  // namespace qx
