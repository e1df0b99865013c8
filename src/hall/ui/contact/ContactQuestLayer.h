// The friend quests: the current quest of each chain that rewards making friends, with its progress, a way to find
// friends and the claim of a finished one.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ListView;
struct MApiOutput;
struct PlazaQuest;

class ContactQuestLayer : public DialogBase {
public:
    static constexpr const char* NAME = "layerContactQuest";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerContactQuest.csb";

    // The callback shows the friends page's find-friends tab.
    static constexpr int MOST_ROWS = 3;

    explicit ContactQuestLayer(Callback<> toFindFriends = {})
        : DialogBase(RESOURCE_FILENAME), _toFindFriends(std::move(toFindFriends)) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(_rootNode); }

    void fillList();
    void fitRows();
    void fillRow(Node* row, const PlazaQuest& quest);
    void claim(int questId);
    void onRewardAnswer(bool ok, const MApiOutput& answer);
    static void showClaimed(Node* row);

    Callback<> _toFindFriends;
    ListView* _list = nullptr;
    LayoutTemplate _row;
    int _claimedQuestId = 0;  // while a claim is under way
};

}  // namespace qx
