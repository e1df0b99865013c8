// The digit sign-in dialog with its two tabs: the five days, each drawing one digit of the final reward, and the
// new player's welfare, a list of quests with their claims and an award-ticket exchange. Its button is placed while
// the activity is open.
#pragma once

#include "apisdk/MApiOutput.h"
#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginDigitalSignIn/DigitalSignInModule.h"

namespace qx {

struct PlazaQuest;
struct RequestInfo;

class NewDigitalSignInLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginDigitalSignIn/res/ui/DigitalSignInLayer.csb";

    NewDigitalSignInLayer() : DialogBase(LAYOUT) {}
    void onClose() override;

private:
    void onInit() override { theDigitalSignInModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void onTitleBtnClick(bool fiveDays);
    void showRules(bool shown);
    void requestSignInInfo();
    void updateSignInInfo();
    void onSignInClicked(int slot);
    void showSigInResultAnim(int slot, int digit, Callback<> then);
    void showRewardAni(std::int64_t wealth);
    void onReceiveRewardsClicked();
    void handleReceiveReward();
    void initNewWelfare();
    void fillQuestRow(Node* row, const PlazaQuest& quest);
    void onGetRewardBtnClick(int questId);
    void onGotoPlayBtnClick(const std::string& doQuestUrl, int questId);
    void onUpdateQuestProgress();
    void handleQuestReward(bool ok, const MApiOutput& output);
    void onExchangeTicketBtnClick();
    void onExchangeBtnClickedCallBack(int templateId);
    void handleRequestAwardTicket(bool ok, const QxApiResult& answer);
    void showFailure(bool ok, const MApiOutput& output);
    Node* tile(int slot);

    LayoutTemplate _questRow;
    bool _isReceiveFinalReward = false;
    bool _fiveDays = true;
};

class DigitalSignInBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    DigitalSignInBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onInit() override { theDigitalSignInModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
};

void registerDigitalSignIn();

}  // namespace qx
