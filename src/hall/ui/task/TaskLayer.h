// The task centre: the quests of one category at a time, whose finished ones are claimed here and whose open ones
// lead to where they are done; above them the liveness bar, the friend team or a picture, by category.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/RowBatches.h"
#include "hall/config/HallCfg.h"
#include "hall/config/PopItem.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class LivenessPanel;
class ListView;
class TeamSeatsPanel;
struct MApiOutput;
struct RequestInfo;

class TaskLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/task_layer.csb";
    static constexpr PopEvent POP_EVENT = PopEvent::Task;
    static constexpr int AristocratQuestLevel = 2;
    static constexpr double IN_GAME_REFRESH_DELAY = 0.5;

    TaskLayer() : DialogBase(RESOURCE_FILENAME) { setName("TaskLayer"); }

    void onClose() override;
    void updateTaskContents();
    void onQuestCategoryBtnClick(const TaskCategory& entry);
    void onQuestInfoCallBack(int categoryId);
    static bool isInGame();

    // Claimable quests first by ascending sort key, then running ones likewise, then claimed ones by descending key.
    static QuestList rowOrder(QuestList quests);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;

    void handleCloseCallBack(bool withSound);
    void makeTabs();
    QuestList questsOfCategory(int categoryId) const;
    QuestList questsOfTypes(const std::vector<QuestType>& types) const;
    Node* makeOpenRow(const PlazaQuest& quest);
    Node* makeClaimedRow(const PlazaQuest& quest);
    void fillRow(Node* row, const PlazaQuest& quest);
    void addSignInRow();
    bool blockedByVip();
    void claim(int questId);
    void go(int questId);
    void onRewardAnswer(bool ok, const MApiOutput& output);

    ListView* _list = nullptr;
    ListView* _tabs = nullptr;
    LayoutTemplate _openRow;
    LayoutTemplate _claimedRow;
    LayoutTemplate _tab;
    LivenessPanel* _liveness = nullptr;
    TeamSeatsPanel* _team = nullptr;
    std::vector<TaskCategory> _tabEntries;
    std::optional<TaskCategory> _current;
    int _currentId = 0;
    bool _vip = false;
    bool _frozen = true;
    std::map<int, std::vector<Weak<PlazaQuest>>> _categoryQuests;
    std::vector<Weak<PlazaQuest>> _rowQuests;  // the shown category's quests in the list's order
    RowBatches _rows;
};

}  // namespace qx
