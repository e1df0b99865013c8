// Keeps the quest index and the count of waiting rewards in step with the servers.
#include "hall/controller/relays/HostRelay.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/room/RoomController.h"

namespace qx {

using namespace HallEventType;

namespace {

void onQueryQuestRewardCount(UserId userId, int count) {
    if (userId == theMyself->GetId()) PlazaQuestMgr::rewards().QuestCount = count;
}

void onQueryQuestRewardCountChanged(UserId userId, int change) {
    if (userId == theMyself->GetId()) PlazaQuestMgr::rewards().QuestCount += change;
}

void onQuestCreateProcess() {
    thePlazaQuestMgr->reset();
    thePlazaQuestMgr->classifyQuests();
    theHallEventMgr->sendUiHandler(EVENT_QUEST_CREATE_PROGRESS);
}

void onQuestUpdateProcess(PlazaQuest* quest, bool isNew) {
    thePlazaQuestMgr->updateQuest(*quest);
    if (isNew) thePlazaQuestMgr->classifySingleQuest(*quest);
    theHallEventMgr->sendUiHandler(EVENT_QUEST_UPDATE_PROGRESS, quest, isNew);
}

void onRoomQuestUpdateProgress(PlazaQuest* quest, bool isNew) {
    AppErrorChecker::checkQuest(*quest, "RoomController:updateQuest");
    theHallEventMgr->sendUiHandler(EVENT_ROOM_QUEST_UPDATE_PROGRESS, quest, isNew);
}

}  // namespace

void registQuestHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_QUERY_QUEST_REWARD_COUNT, onQueryQuestRewardCount);
    plaza.on(Plaza::EVENT_QUEST_REWARD_COUNT_CHANGE, onQueryQuestRewardCountChanged);
    plaza.on(Plaza::EVENT_QUEST_CREATE_PROGRESS, onQuestCreateProcess);
    plaza.on(Plaza::EVENT_QUEST_UPDATE_PROGRESS, onQuestUpdateProcess);
    plaza.relay(Plaza::EVENT_QUEST_EVENT_TRIGGERED, EVENT_QUEST_TRIGGERED);

    const HostRelay room(*theRoomController, listener);
    room.on(RoomController::EventType::EVENT_QUEST_UPDATE_PROGRESS, onRoomQuestUpdateProgress);
}

}  // namespace qx
