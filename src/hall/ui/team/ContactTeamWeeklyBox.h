// A weekly box of the friend team, by level: closed, then shining and moving once it is armed with its quest, and
// open once touched, when it claims the quest's reward if that waits. The screen that places it hears the answer.
#pragma once

#include "hall/ui/base/QxBaseNode.h"

namespace qx {

class ContactTeamWeeklyBoxNode : public QxBaseNode {
public:
    static constexpr const char* NAME = "nodeWeeklyBoxLevel";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/ContactTeam/nodeWeeklyActivityBox.csb";

    struct QuestRecord {
        int QuestId = 0;
        int Status = 0;
        bool Rewarded = false;
    };

    explicit ContactTeamWeeklyBoxNode(int level) : QxBaseNode(RESOURCE_FILENAME), _level(level) {}

    void showBoxLightAndAni(const QuestRecord& questRecord);
    void openBox();

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void settleBox();
    void onTouched();

    int _level;
    Node* _box = nullptr;
    Vec2 _home;
    std::optional<QuestRecord> _quest;
};

}  // namespace qx
