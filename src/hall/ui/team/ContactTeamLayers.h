// The friend team's dialogs: the help page, the invitation of online friends and recommended players, the leave
// question, and the banner that slides in with a friend's invitation.
#pragma once

#include "base/Clock.h"
#include "engine/ui/Layout.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"

#include <optional>

namespace qx {

class ScrollView;
class WaitingLayer;

class ContactTeamRuleLayer : public DialogBase {
public:
    static constexpr const char* NAME = "ContactTeamRuleLayer";
    ContactTeamRuleLayer() : DialogBase("ui/ui_3/ContactTeam/make_team_help_layer.csb") {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
};

class ContactTeamExitTipLayer : public DialogBase {
public:
    static constexpr const char* NAME = "ContactTeamExitTipLayer";
    ContactTeamExitTipLayer() : DialogBase("ui/ui_3/ContactTeam/exit_team_layer.csb") {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
};

class ContactTeamInviteLayer : public DialogBase {
public:
    static constexpr const char* NAME = "ContactTeamInviteLayer";
    ContactTeamInviteLayer() : DialogBase("ui/ui_3/ContactTeam/invite_team_layer.csb") {}
    void onClose() override { dismiss(); }

    // How many players to recommend beside that many friends online.
    static int recommendCount(int online);
    // What a recommended player's status says, and whether he counts as online.
    static std::pair<std::string, bool> recommendedStatus(UnixTime login, std::optional<UnixTime> logout, UnixTime now);

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void fillOnline();
    void giveRecommendationsRoom(int online);
    void askRecommendations();
    void onRecommendations(bool ok);

    ScrollView* _online = nullptr;
    ScrollView* _recommended = nullptr;
    LayoutTemplate _onlineModel;
    LayoutTemplate _recommendModel;
    WaitingLayer* _busy = nullptr;
    int _count = 8;
};

// Slides in from the top edge with a friend's invitation into his team, and away after a while.
class TeamInviteTipLayer : public QxBaseNode {
public:
    static constexpr const char* NAME = "ContactTeamInviteTipLayer";
    static constexpr double SHOWN_SECONDS = 10;

    explicit TeamInviteTipLayer(ContactTeamInvitation invitation);

    // Slides a banner in with the invitation of that sender, rests it that many seconds and slides it away.
    static Node* showInvite(UserId senderId, const std::string& name, const std::string& customFaceId, int faceId,
                            double seconds = SHOWN_SECONDS);

private:
    void onLinkBtnCallBack() override;
    void onEnter() override;

    ContactTeamInvitation _invitation;
};

}  // namespace qx
