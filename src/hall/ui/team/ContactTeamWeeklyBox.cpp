/*
 * Keeps a reward box shut and untouchable until showBoxLightAndAni hands it a quest, then turns
 * its light and makes it jump in a loop. The visible light doubles as the armed state: onTouched
 * acts only while it shows, and openBox hides it, so a second touch does nothing. Calling openBox
 * directly changes the look without claiming a reward.
 */
#include "hall/ui/team/ContactTeamWeeklyBox.h"

#include "engine/Action.h"
#include "engine/ui/ImageView.h"
#include "hall/core/MicroServiceApi.h"
#include "host/Codes.h"

namespace qx {

namespace {

constexpr const char* CLOSED = "images/ContactTeam/weeklyBox/closeBox_";
constexpr const char* OPENED = "images/ContactTeam/weeklyBox/open_box_";
constexpr double SETTLE_SECONDS = 0.2;
constexpr double LIGHT_TURN_SECONDS = 4;
constexpr double JUMP_SECONDS = 1;
constexpr float JUMP_HEIGHT = 10;
constexpr int JUMPS = 4;
constexpr float WIGGLE_ANGLE = 10;
constexpr double WIGGLE_SECONDS = 0.2;
constexpr int WIGGLES = 3;
constexpr double PAUSE_SECONDS = 2;

std::string pictureOf(const char* family, int level) { return family + std::to_string(level) + ".png"; }

}  // namespace

void ContactTeamWeeklyBoxNode::onMemberAsigned() {
    setContentSize(_rootNode->contentSize());
    _box = child("img_boxLevel");
    _home = _box->position();
    child<ImageView>("img_boxLevel")->setPicture(pictureOf(CLOSED, _level));
}

void ContactTeamWeeklyBoxNode::onLinkBtnCallBack() {
    onClick("panel_main", [this] { onTouched(); });
    child<Widget>("panel_main")->setEnabled(false);
}

// An animation stopped in mid jump leaves the box off its place, so the position is put back at
// once and the tilt eased out.
void ContactTeamWeeklyBoxNode::settleBox() {
    _box->stopAllActions();
    _box->setPosition(_home);
    _box->runAction(act::rotateTo(SETTLE_SECONDS, 0));
}

void ContactTeamWeeklyBoxNode::showBoxLightAndAni(const QuestRecord& questRecord) {
    child<Widget>("panel_main")->setEnabled(true);
    settleBox();
    _quest = questRecord;
    Node* light = child("img_light");
    light->setVisible(true);
    light->stopAllActions();
    light->runAction(act::forever(act::rotateBy(LIGHT_TURN_SECONDS, 360)));
    const Action wiggle =
        act::sequence({act::rotateBy(WIGGLE_SECONDS, WIGGLE_ANGLE), act::rotateBy(WIGGLE_SECONDS, -WIGGLE_ANGLE)});
    // One round lasts 4.2 seconds: a 1 second jump, three wiggles of 0.4 and a 2 second pause.
    _box->runAction(act::forever(act::sequence({act::jumpBy(JUMP_SECONDS, {0, 0}, JUMP_HEIGHT, JUMPS),
                                                act::repeat(wiggle, WIGGLES), act::delay(PAUSE_SECONDS)})));
}

void ContactTeamWeeklyBoxNode::openBox() {
    Node* light = child("img_light");
    light->stopAllActions();
    light->setVisible(false);
    settleBox();
    child<ImageView>("img_boxLevel")->setPicture(pictureOf(OPENED, _level));
}

void ContactTeamWeeklyBoxNode::onTouched() {
    if (!_quest || !child("img_light")->isVisible()) return;
    openBox();
    const QuestRecord quest = *_quest;
    // The box opens whatever the quest's state, but the request goes out only for a status beyond
    // accepted and a reward not yet given.
    if (quest.Status > QUEST_STATUS_ACCEPT && !quest.Rewarded) theMicroServiceApi->requestQuestReward(quest.QuestId);
}

}  // namespace qx
