// The task centre's friend team: the user's seat and his members' as a row, with the controls to be matched into a
// team, to leave it, to read its rules and to go and do the team's quests. The members' profiles come from the
// searches that this panel sends.
#pragma once

#include "hall/core/UserSearches.h"
#include "hall/ui/base/QxBaseNode.h"
#include "host/Social.h"

#include <set>

namespace qx {

struct ContactTeam;

class TeamSeatsPanel : public QxBaseNode {
public:
    static constexpr int MOST_SEATS = 4;
    // The quests of the week's team boxes, one a box, in order of the hands they ask.
    static constexpr int WEEKLY_BOX_CATEGORY = 30035;
    static constexpr int WEEKLY_BOXES = 3;
    enum class Control { MakeTeam, Matching, GoDo };

    // The dialogs open on the centre, which holds the panel; the callback closes it.
    TeamSeatsPanel(Node* panel, Node* centre, Callback<> closeCentre)
        : QxBaseNode(panel), _centre(centre), _closeCentre(std::move(closeCentre)) {}

    Control shownControl() const { return _control; }

private:
    struct Member {
        UserSearchResult profile;
        int seat = 0;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    static const ContactTeam& team();
    int seatCount() const;
    bool fullWithRecords() const { return static_cast<int>(_members.size()) >= seatCount() - 1; }
    void show(Control control);
    void drawTeam();
    void redrawSeats();
    void emptySeat(int seat);
    void makeTeam();
    void askProfiles();
    void onStatusChanged();
    void onTeamLeft();
    void onMemberRemoved(UserId memberId);
    void onSearchAnswer(const std::vector<UserSearchResult>& found);
    void openCard(int seat);
    void openInvite();
    void drawWeeklyBoxes();

    void openOnCentre(Node* dialog);

    Node* _centre;  // an ancestor, so it outlives the panel
    Callback<> _closeCentre;
    std::vector<Member> _members;
    std::set<UserSearches::Ticket> _awaited;
    std::set<UserId> _asked;
    Control _control = Control::MakeTeam;
    bool _matchingHere = false;
    bool _reMatch = false;
};

}  // namespace qx
