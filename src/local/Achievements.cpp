/*
 * Reads achievements and point boxes from a resource and records in the ledger which steps each
 * user has done and which boxes are opened. All progress goes through look, which compares a
 * user's count with each step, marks the newly reached ones and delivers their rewards. reach and
 * points call it for every achievement, and open relies on points, so asking for points can also
 * pay rewards. Points are not stored but added up from the done steps.
 */
#include "local/Achievements.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Mails.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// A missing resource is read as empty text, which does not parse, so both cases log the error and
// go on with an empty Json.
Json shipped() {
    auto source = Json::parse(thePaths->readResource("local/achievements.json").value_or(""));
    if (!source) log::error("local/achievements.json is missing or is not JSON");
    return std::move(source).value_or(Json());
}

// Adds up all the user's games: 3 won, 5 lost, 1 drawn and 1 fled make 10 rounds played, or 3 when
// only wins count.
Money roundsOf(UserId userId, bool wonOnly) {
    Money rounds = 0;
    for (const auto& [gameId, game] : theLedger->games(userId))
        rounds += wonOnly ? game.winRound
                          : game.winRound + game.lostRound + game.drawRound + game.fleeRound + game.breakRound;
    return rounds;
}

}  // namespace

Achievements::Achievements() {
    theLedger->db().define("CREATE TABLE IF NOT EXISTS achievement_steps (user INTEGER, step INTEGER, done INTEGER, "
                           "PRIMARY KEY (user, step)) WITHOUT ROWID;"
                           "CREATE TABLE IF NOT EXISTS achievement_boxes (user INTEGER, box INTEGER, PRIMARY KEY "
                           "(user, box)) WITHOUT ROWID");
    const Json source = shipped();
    _achievements = source["achievements"].map([](const Json& entry) {
        return Achievement{entry["id"].asInt(), entry["name"].asString(), entry["kind"].asString(),
                           entry["text"].asString(), entry["steps"].map([](const Json& step) {
                               return AchievementStep{step["id"].asInt(), step["name"].asString(),
                                                      step["count"].asInt64(), step["point"].asInt(),
                                                      theWorld->readPackage(step["gives"])};
                           })};
    });
    _boxes = source["boxes"].map([](const Json& box) {
        return PointBox{box["id"].asInt(), box["point"].asInt(), theWorld->readPackage(box["gives"])};
    });
    // The file may list the boxes in any order; boxes() gives them by rising points.
    std::ranges::sort(_boxes, {}, &PointBox::point);
}

const Achievement* Achievements::find(int achievementId) const {
    const auto found = std::ranges::find(_achievements, achievementId, &Achievement::id);
    return found == _achievements.end() ? nullptr : &*found;
}

Money Achievements::progress(UserId userId, const Achievement& achievement) {
    if (achievement.kind == "play") return roundsOf(userId, false);
    if (achievement.kind == "win") return roundsOf(userId, true);
    if (achievement.kind == "wealth") return theLedger->balance(userId, Currency::Wealth);
    // A kind that is not handled above counts as 0, so a step with a positive count stays out of
    // reach.
    log::error("an achievement counts the unknown {}", achievement.kind);
    return 0;
}

// A step's reward comes as a system mail with the reward attached, so that the player reads what he earned and
// takes it himself; without the mail service it is paid at once.
bool Achievements::deliver(UserId userId, const Achievement& achievement, const AchievementStep& step) {
    if (!theMails) return theLedger->give(userId, step.gives);
    // The achievement's text is data and not a format string, so its "{}" is replaced by hand
    // before the body is formatted.
    Mail mail{.type = Mails::SYSTEM,
              .title = format("成就达成：{}", step.name),
              .body = format("恭喜你达成成就「{}」的「{}」（{}）！奖励已放在附件中，领取后即到账。", achievement.name,
                             step.name, text::replaceAll(achievement.text, "{}", std::to_string(step.count))),
              .expires = theClock->serverNow() + REWARD_MAIL_DAYS * SECONDS_PER_DAY,
              .attachment = MailAttachment::Package,
              .gives = step.gives};
    // send answers 0 when no mail was made, which look takes as a reward that was not delivered.
    return theMails->send(userId, std::move(mail)) != 0;
}

std::vector<StepState> Achievements::look(UserId userId, const Achievement& achievement) {
    // Read once for all steps, so wealth paid out by a step in this loop counts only at the next
    // look.
    const Money reached = progress(userId, achievement);
    std::vector<StepState> states;
    for (const AchievementStep& step : achievement.steps) {
        StepState state{reached, std::nullopt};
        if (const auto row = theLedger->db().first("SELECT done FROM achievement_steps WHERE user = ? AND step = ?",
                                                   userId, step.id))
            state.doneTime = row->int64(0);
        // A recorded step is not measured again. If wealth reaches 1200 for a step of 1000 and
        // then falls to 300, the step keeps its done time while its progress shows 300.
        if (!state.doneTime && reached >= step.count) {
            const UnixTime now = theClock->serverNow();
            // The mark and the reward belong to one transaction, so that neither stands without
            // the other. If it fails, the step is reported as not done and a later look tries
            // again.
            const bool paid = theLedger->transact([&] {
                theLedger->db().run("INSERT INTO achievement_steps VALUES (?, ?, ?)", userId, step.id, now);
                theLedger->touch(userId);
                return deliver(userId, achievement, step);
            });
            if (paid) state.doneTime = now;
        }
        states.push_back(state);
    }
    return states;
}

void Achievements::reach(UserId userId) {
    for (const Achievement& achievement : _achievements) look(userId, achievement);
}

int Achievements::points(UserId userId) {
    int total = 0;
    for (const Achievement& achievement : _achievements) {
        const std::vector<StepState> states = look(userId, achievement);
        // look returns one state for each step in the same order, so one index serves both lists.
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].doneTime) total += achievement.steps[i].point;
    }
    return total;
}

bool Achievements::isOpened(UserId userId, int boxId) {
    return theLedger->db()
        .first("SELECT 1 FROM achievement_boxes WHERE user = ? AND box = ?", userId, boxId)
        .has_value();
}

BoxClaim Achievements::open(UserId userId, int boxId) {
    const auto box = std::ranges::find(_boxes, boxId, &PointBox::id);
    if (box == _boxes.end()) return BoxClaim::Unknown;
    if (isOpened(userId, boxId)) return BoxClaim::AlreadyOpened;
    // Points are compared and not spent: with 30 points, boxes at 10 and at 30 can both be opened.
    if (points(userId) < box->point) return BoxClaim::TooFewPoints;
    const bool opened = theLedger->transact([&] {
        // The primary key on user and box admits one row, and the gift shares its transaction, so
        // a failed gift does not use up the box.
        theLedger->db().run("INSERT INTO achievement_boxes VALUES (?, ?)", userId, boxId);
        theLedger->touch(userId);
        return theLedger->give(userId, box->gives);
    });
    return opened ? BoxClaim::Opened : BoxClaim::Failed;
}

}  // namespace qx::local
