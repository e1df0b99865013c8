/*
 * Runs one vote on dismissing the room, from the request that opened the panel to its close. The
 * constructor keeps the applicant, the seats' answer codes and the time left; init draws the faces
 * and gives the buttons and clock to a player who is asked. After that the table's events mark
 * agreement or close the panel, while vote sends this player's answer and takes the controls away.
 */
#include "dravelune/views/friend/FriendDismissLayer.h"

#include "base/Text.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/clock/ClockNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "host/AppDelegateBase.h"

namespace qx::game {

// The applicant is held weakly, so each use of _user checks that the player still exists.
FriendDismissLayer::FriendDismissLayer(const StandUpRequest& request)
    : _user(request.user), _ansCode(request.ansRequest), _leftSecond(request.leftSecond) {}

std::vector<FriendDismissLayer::Binding> FriendDismissLayer::RESOURCE_BINDING() {
    return {{"btnAgree", "btn_agree", &FriendDismissLayer::onClickAgree},
            {"btnReject", "btn_reject", &FriendDismissLayer::onClickReject},
            {"btnClose", "btn_close", &FriendDismissLayer::onClickClose},
            {"labTitle", "label_title"},
            {"labTime", "label_time"}};
}

void FriendDismissLayer::Events() {
    // A later request while the panel is open renews the time left and counts as heard, so a
    // dismissal after it closes the panel.
    addEvent(GameEvents::E_STAND_UP_REQ, this, [this](const StandUpRequest& request) {
        _leftSecond = request.leftSecond;
        _allAgree = true;
        updateLayer(request.user);
    });
    addEvent(GameEvents::E_STAND_UP_ANS, this, [this](const StandUpAnswer& answer) {
        // Kept for vote, which sends nothing once the room has reported this player's own chair.
        if (answer.disagreeUser) _appChirId = answer.disagreeUser->GetChairId();
        updateLayer(answer.disagreeUser);
        _allAgree = answer.answer != STAND_UP_REFUSED;
        if (answer.answer == STAND_UP_REFUSED) Close();
    });
    // The room has dismissed the box: the panel goes once it has heard a request or an answer that agreed.
    addEvent(GameEvents::E_REQ_SHOWDISMISS, this, [this] {
        if (_allAgree) Close();
    });
    addEvent(GameEvents::EVENT_REINIT, this, [this] {
        // A request that carried no time counts as 0 and closes here too.
        if (_leftSecond.value_or(0) <= 0) Close();
    });
}

// Nothing is agreed until the panel hears a request or an answer.
void FriendDismissLayer::init() {
    setName("FriendDismissLayer");
    _allAgree = false;
    updateLayer(_user.get());
    const bool asked = asking();
    setBtnVisible(asked);
    if (asked) setClock();
}

// Empty when the player is unknown or the chair is outside 0 to 3, the range of _ansCode. Callers
// must not take that for 0, which means not asked.
std::optional<int> FriendDismissLayer::getCode() const {
    const GameUser* me = theGameData ? theGameData->getMyself() : nullptr;
    if (!me) return std::nullopt;
    const int chair = me->GetChairId();
    if (chair < 0 || chair >= static_cast<int>(_ansCode.size())) return std::nullopt;
    return static_cast<int>(_ansCode[static_cast<std::size_t>(chair)]);
}

// An empty code does not equal 0, so a player whose code can't be read counts as asked. With codes
// 0, 1, 1, 1, chair 0 is the applicant and chair 2 is asked.
bool FriendDismissLayer::isApply() const { return theGameData && theGameData->getMyself() && _user && getCode() == 0; }

bool FriendDismissLayer::asking() const { return !isApply(); }

void FriendDismissLayer::setBtnVisible(bool shown) {
    for (const char* name : {"btnAgree", "btnReject"})
        if (Widget* button = field(name)) button->setVisible(shown);
    Node* panel = csNode->parent();
    // The height is taken once, before the first shrinking. Hiding twice therefore gives the same
    // result: 500 becomes 400 and stays 400, where a fresh reading would give 300.
    if (_fullHeight == 0) _fullHeight = panel->contentSize().height;
    panel->setContentSize({panel->contentSize().width, shown ? _fullHeight : _fullHeight - ANSWER_ROW});
}

void FriendDismissLayer::setClock() {
    // One clock per panel; a second call leaves the running one alone.
    if (_clock) return;
    auto* clock = csNode->add<ClockNode>();
    if (Widget* place = field("labTime")) clock->setPosition(place->position());
    clock->startClock(VOTE_SECONDS);
    _clock = clock;
}

// Safe to repeat: it only adds the mark for the given user's seat and leaves the other labels'
// words alone, so earlier agreements survive a redraw. A null user adds no mark.
void FriendDismissLayer::updateLayer(GameUser* user) {
    if (const GameUser* applicant = _user.get())
        if (auto* title = dynamic_cast<Text*>(field("labTitle")))
            title->setText(text::fill(theGameConfigMgr->text("FRIENDROOM_APPLY"), applicant->GetNickName()));
    if (!theGameData) return;
    for (ViewSeat view : ALL_VIEWS) {
        auto* head = seek<ImageView>(csNode, format("img_head{}", static_cast<int>(view)));
        seek(head, "img_right")->setVisible(false);
        auto* label = seek<Text>(head, "label_vote");
        label->setVisible(true);
        const GameUser* seated = theGameData->getGameUser(view);
        // An empty seat keeps the picture and words it already has.
        if (!seated) continue;
        const UserData& seat = theGameData->getSeatUser(view);
        if (theAppDelegateBase) head->setPicture(theAppDelegateBase->loadFace(seat.customFace, seat.faceId));
        if (user && user->GetChairId() == seated->GetChairId()) label->setText(AGREED);
    }
}

// At most once, and not after the room has reported this player's own answer.
void FriendDismissLayer::vote(bool agree) {
    const GameUser* me = theGameData ? theGameData->getMyself() : nullptr;
    GameClient* client = theGameData ? theGameData->getClient() : nullptr;
    // While no answer has been reported _appChirId is empty, and an empty optional differs from
    // every chair, so the vote goes out.
    if (me && client && _appChirId != me->GetChairId()) client->SendStandUpAns(me->GetChairId(), agree);
    setBtnVisible(false);
    // The clock exists only for a player who was asked, and is held weakly, hence the test.
    if (ClockNode* clock = _clock.get()) {
        clock->stopClock();
        clock->setVisible(false);
    }
}

}  // namespace qx::game
