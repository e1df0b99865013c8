// The vote on a request to dismiss the friend room: each seat's face with its "同意" once the room reports it, and
// for a player who is asked, agree and reject under a 30 s clock. The room's refusal, or the room's dismissal, ends
// it; its close button leaves the vote to the room.
#pragma once

#include "dravelune/views/TableRecords.h"
#include "dravelune/views/panel/LayerEx.h"

namespace qx::game {

class ClockNode;

class FriendDismissLayer : public LayerEx<FriendDismissLayer> {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/FriendDismissLayer.csb";
    static constexpr const char* CSNODE_NAME = "layout_bg";
    static constexpr int VOTE_SECONDS = 30;
    static constexpr const char* AGREED = "同意";
    // The room of the answers and the clock under the faces, which the panel gives up when they are not shown.
    static constexpr float ANSWER_ROW = 100;

    explicit FriendDismissLayer(const StandUpRequest& request);

    static std::vector<Binding> RESOURCE_BINDING();
    void Events();
    void init();

    // Whether this player is the applicant, who is not asked.
    bool isApply() const;
    // This player's digit of the vote: 0 is not asked.
    std::optional<int> getCode() const;
    bool asking() const;
    void updateLayer(GameUser* user);

    void onClickAgree() { vote(true); }
    void onClickReject() { vote(false); }
    void onClickClose() { Close(); }
    void Close() { removeFromParent(); }

private:
    void vote(bool agree);
    void setClock();
    void setBtnVisible(bool shown);

    Weak<GameUser> _user;
    std::array<StandUpAnswerCode, 4> _ansCode{};
    bool _allAgree = false;
    std::optional<int> _leftSecond;
    std::optional<int> _appChirId;
    Weak<ClockNode> _clock;
    float _fullHeight = 0;
};

}  // namespace qx::game
