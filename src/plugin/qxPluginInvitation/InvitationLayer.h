// The invite-friends campaign's entry: the bar button, the dialog with the user's own code, sharing it, the ticket
// balance, the friends he invited, the rules and the ways into binding a friend's code and into the exchange, and
// the six-step help pager.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

class ListView;
struct MApiOutput;

class InvitationLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/invitation_ui_layer.csb";
    static constexpr double WEIXIN_DELAY = 0.5;
    static constexpr int STEP_COUNT = 6;

    InvitationLayer() : DialogBase(LAYOUT) {}
    void onClose() override { dismiss(); }

    // The share text, with the code that the dialog shows (none until it has come).
    std::string getCopyToClipboardString();

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void showBalance();
    void takeInviteInfo(bool ok, const MApiOutput& output);
    void join();
    void checkBind(bool hideOnly);
    void copyAndInvite();
    void showInviteList();
    void showInvitees(bool shown);
    void fitRows(std::size_t rows);
    void showRules();

    ListView* _inviteList = nullptr;
    LayoutTemplate _rowTemplate;
    float _fullListHeight = 0;  // as the layout has it, for the most rows without scrolling
    float _aroundList = 0;      // the panel's height beside the list
    bool _entered = false;
};

class InvitationStepLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginInvitation/res/ui/invite_setp_layer.csb";

    explicit InvitationStepLayer(int firstStep) : DialogBase(LAYOUT), _step(firstStep) {}
    void onClose() override { dismiss(); }
    int step() const { return _step; }

private:
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void showStep();

    void go(int by);

    int _step = 1;
};

class InvitationBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    InvitationBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

void registerInvitation();

}  // namespace qx
