/*
 * Fills the two table routes with the quest panel's layer and the leave reminder's layer.
 */
#include "dravelune/views/task/QuestsFeature.h"

#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/task/ReminderLayer.h"
#include "dravelune/views/task/TaskProgressNode.h"

namespace qx::game {

void registerQuests() {
    ROUTE_GAME_TASK_LAYER.fill<GameTaskLayer>();
    ROUTE_REMINDER_LAYER.fill<ReminderLayer>();
}

}  // namespace qx::game
