/*
 * Draws the friend team from the record that PlazaTeamHelper holds and keeps just the profiles and
 * the state of the controls itself. The record gives member ids; askProfiles searches for the
 * people behind them, and each answer adds a profile and redraws the seats. Team events lead back
 * to the same drawing, and show switches between forming a team, matching and doing quests. The
 * weekly boxes are drawn separately, from the user's quests.
 */
#include "hall/ui/task/TeamSeatsPanel.h"

#include "engine/ui/ImageView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/contact/ContactCards.h"
#include "hall/ui/team/ContactTeamWeeklyBox.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr const char* EMPTY_SEAT = "images/ContactTeam/seat.png";
constexpr const char* ALREADY_MATCHING = "已经在自动匹配中";

std::string seatName(int seat) { return "img_teamSeat_" + std::to_string(seat); }

}  // namespace

const ContactTeam& TeamSeatsPanel::team() { return PlazaTeamHelper::contactTeam().contactTeam; }

// The configured number is held between 1 and 4, so 0 gives 1 and 9 gives 4. It includes the
// user's own seat, which is why a full team is compared with seatCount() - 1.
int TeamSeatsPanel::seatCount() const { return std::clamp(theConfigMgr->_contactTeamSeatCnt, 1, MOST_SEATS); }

void TeamSeatsPanel::onMemberAsigned() {
    // Seat 1 is the user's own and is drawn once here; the loops that empty or fill seats start at
    // 2.
    child<ImageView>(seatName(1) + "/face_img")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
    for (int seat = 2; seat <= MOST_SEATS; ++seat) emptySeat(seat);
    show(Control::MakeTeam);
}

void TeamSeatsPanel::onLinkBtnCallBack() {
    onClick("panel_zudui", [this] { makeTeam(); });
    onClick("panel_touch", [this] {
        // Once makeTeam has run on this panel, a tap here gives a toast instead of closing the
        // centre.
        if (_matchingHere)
            showToast(ALREADY_MATCHING);
        else
            _closeCentre();
    });
    onClick("btn_toFinishTask", [this] { _closeCentre(); });
    onClick("btn_teamHelp", [this] { openOnCentre(ROUTE_CONTACT_TEAM_RULE.create()); });
    onClick("btn_exitTeam", [this] { openOnCentre(ROUTE_CONTACT_TEAM_EXIT.create()); });
}

void TeamSeatsPanel::registEvent() {
    listen(EVENT_RECEIVE_CONTACT_TEAM_INIT, [this] { drawTeam(); });
    listen(EVENT_CONTACT_TEAM_STARTUS_CHANGED, [this] { onStatusChanged(); });
    listen(EVENT_EXIT_CONTACT_TEAM, [this] { onTeamLeft(); });
    listen(EVENT_CONTACT_TEAM_ADD_NEW_MEMBER, [this](const ContactTeamMember&) { askProfiles(); });
    listen(EVENT_CONTACT_TEAM_REMOVE_MEMBER, [this](UserId memberId) { onMemberRemoved(memberId); });
    listen(EVENT_CONTACT_TEAM_RE_MATCH, [this] { _reMatch = true; });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest*, bool) { drawWeeklyBoxes(); });
    listen(EVENT_USER_SEARCH_USER, [this](const std::vector<UserSearchResult>& found) {
        // The search event also carries answers to searches sent from elsewhere. Erasing the
        // ticket tells whether this one was asked here, and uses it up.
        if (_awaited.erase(UserSearches::answering()) != 0) onSearchAnswer(found);
    });
}

void TeamSeatsPanel::onEnter() {
    // With three seats configured, the fourth is hidden.
    for (int seat = 1; seat <= MOST_SEATS; ++seat) setShown(seatName(seat), seat <= seatCount());
    drawTeam();
    // memberCnt leaves the user out: with four seats, three members make the team full.
    if (team().memberCnt == seatCount() - 1) show(Control::GoDo);
    drawWeeklyBoxes();
}

// Each box is made afresh from its quest: open once claimed, armed while its reward waits, closed before.
void TeamSeatsPanel::drawWeeklyBoxes() {
    std::vector<const PlazaQuest*> quests;
    for (const auto& [id, quest] : theMyself->GetQuests())
        if (quest && quest->GetCategoryId() == WEEKLY_BOX_CATEGORY) quests.push_back(quest);
    // Box 1 takes the quest that asks the fewest hands. With two quests held, the third box and
    // its text are hidden.
    std::ranges::stable_sort(quests, {}, [](const PlazaQuest* quest) { return quest->GetReqEventCount(0); });
    int hands = 0;
    for (int level = 1; level <= WEEKLY_BOXES; ++level) {
        Node* place = child("node_weeklyBox_" + std::to_string(level));
        // This runs at every progress event, so the old box goes first or the boxes would pile up.
        place->removeAllChildren();
        const bool held = level <= std::ssize(quests);
        place->setVisible(held);
        setShown("text_weeklyBox_" + std::to_string(level), held);
        if (!held) continue;
        const PlazaQuest& quest = *quests[static_cast<std::size_t>(level - 1)];
        // The quests count separately, and the largest count is shown as the week's hands: 4, 12
        // and 12 show 12.
        hands = std::max(hands, quest.GetEventCount(0));
        setText("text_weeklyBox_" + std::to_string(level), std::to_string(quest.GetReqEventCount(0)) + "局");
        auto* box = create<ContactTeamWeeklyBoxNode>(level);
        box->setPosition(place->contentSize().center());
        place->addChild(box);
        if (quest.IsRewarded())
            box->openBox();
        else if (quest.IsComplete())
            box->showBoxLightAndAni({quest.GetId(), quest.GetStatus(), quest.IsRewarded()});
    }
    setText("text_weekHands", std::to_string(hands));
}

void TeamSeatsPanel::show(Control control) {
    _control = control;
    setShown("aniNode_makeTeam", control == Control::MakeTeam);
    setShown("aniNode_atUp", control == Control::Matching);
    setShown("btn_toFinishTask", control == Control::GoDo);
}

void TeamSeatsPanel::drawTeam() {
    if (fullWithRecords()) show(Control::GoDo);
    redrawSeats();
    // Comes after the test for a full team, so that a team still being matched ends at Matching.
    // makeTeam sends no request in this case.
    if (team().isAtAutoUp) makeTeam();
    askProfiles();
}

// Every member seat is emptied first, so that one whose member has left is neither drawn nor opens his card. The leave
// button follows each drawing, a member's arrival too.
void TeamSeatsPanel::redrawSeats() {
    setShown("btn_exitTeam", team().isAtAutoUp || team().memberCnt > 0);
    for (int seat = 1; seat <= seatCount(); ++seat) setShown(seatName(seat), true);
    for (int seat = 2; seat <= seatCount(); ++seat) emptySeat(seat);
    int position = 1;
    for (const ContactTeamMember& member : team().memberInfo) {
        // The first member gets seat 2. The position moves on even when a profile has not arrived,
        // so the others keep their seats and the gap stays an empty one until the answer comes.
        const int seat = 1 + position++;
        if (seat > seatCount()) break;
        const auto found =
            std::ranges::find(_members, member.memberId, [](const Member& m) { return m.profile.userId; });
        if (found == _members.end()) continue;
        // openCard finds the member by this number, so it is set again at each drawing.
        found->seat = seat;
        child<ImageView>(seatName(seat) + "/face_img")
            ->setPicture(theAppDelegateBase->loadFace(found->profile.customFaceId, found->profile.faceId));
        onClick(seatName(seat), [this, seat] { openCard(seat); });
    }
}

void TeamSeatsPanel::emptySeat(int seat) {
    child<ImageView>(seatName(seat) + "/face_img")->setPicture(EMPTY_SEAT);
    child<Widget>(seatName(seat))->setEnabled(true);
    onClick(seatName(seat), [this] { openInvite(); });
}

void TeamSeatsPanel::makeTeam() {
    _matchingHere = true;
    show(Control::Matching);
    // Reached by a tap and by drawTeam alike: a matching already under way gets a toast, and
    // otherwise the request is sent.
    if (team().isAtAutoUp)
        showToast(ClientString::STRING_CONTACT_TEAM_IS_MAKING);
    else
        thePlazaSession->SendAutoUpContactTeam();
}

// One search for each member whose profile neither has arrived nor is on its way.
void TeamSeatsPanel::askProfiles() {
    for (const ContactTeamMember& member : team().memberInfo) {
        const UserId id = member.memberId;
        const bool known = std::ranges::any_of(_members, [id](const Member& m) { return m.profile.userId == id; });
        // The id is entered in _asked as it is tested, so repeated team events do not send a
        // second search for the same member.
        if (known || !_asked.insert(id).second) continue;
        _awaited.insert(UserSearches::send(std::to_string(id), SEARCH_TEXT_TYPE_USER_ID));
    }
}

void TeamSeatsPanel::onStatusChanged() {
    if (team().teamId != 0) {
        // With more members than profiles the drawing waits for the search answers, which redraw
        // the seats themselves.
        if (team().memberCnt > static_cast<int>(_members.size()))
            askProfiles();
        else
            drawTeam();
    }
    if (team().teamId != 0 && !team().isAtAutoUp && team().memberCnt == seatCount() - 1) show(Control::GoDo);
}

void TeamSeatsPanel::onTeamLeft() {
    for (int seat = 2; seat <= seatCount(); ++seat) emptySeat(seat);
    drawTeam();
    // Forgetting the asked ids lets the same people be searched again in a later team, and
    // dropping the tickets makes late answers for the old team go unnoticed.
    _members.clear();
    _asked.clear();
    _awaited.clear();
    // The flag is read and lowered in one step, so that one wish to match again serves one
    // departure. The control set here replaces whatever drawTeam showed.
    if (std::exchange(_reMatch, false))
        makeTeam();
    else
        show(Control::MakeTeam);
}

void TeamSeatsPanel::onMemberRemoved(UserId memberId) {
    const auto found = std::ranges::find(_members, memberId, [](const Member& m) { return m.profile.userId; });
    if (found != _members.end()) _members.erase(found);
    // Without this, a member who comes back would not be searched again and his seat would stay
    // empty.
    _asked.erase(memberId);
    redrawSeats();
    if (_control == Control::GoDo) show(Control::MakeTeam);
}

void TeamSeatsPanel::onSearchAnswer(const std::vector<UserSearchResult>& found) {
    if (found.empty()) {
        showToast(ClientString::STRING_SEARCH_NO_USER);
        return;
    }
    const UserSearchResult& profile = found.front();
    const bool known =
        std::ranges::any_of(_members, [&](const Member& m) { return m.profile.userId == profile.userId; });
    // Seat 0 belongs to no one on screen; redrawSeats below gives the real number.
    if (!known) _members.push_back({profile, 0});
    if (fullWithRecords()) show(Control::GoDo);
    redrawSeats();
}

void TeamSeatsPanel::openCard(int seat) {
    const auto found = std::ranges::find(_members, seat, &Member::seat);
    if (found == _members.end()) return;
    const Contact* contact = theMyself->FindContact(found->profile.userId);
    // A friend's card is made from the contact record, a stranger's from the search result.
    const PlayerCard card = contact ? contact::cardOf(*contact) : contact::cardOf(found->profile);
    openOnCentre(ROUTE_USER_CARD.create(card, {}));
}

void TeamSeatsPanel::openInvite() { openOnCentre(ROUTE_CONTACT_TEAM_INVITE.create()); }

void TeamSeatsPanel::openOnCentre(Node* dialog) {
    if (dialog) _centre->addChild(dialog);
}

}  // namespace qx
