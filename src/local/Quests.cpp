/*
 * Holds the users' quest progress in the ledger's database and lays it over the world's quest
 * rules on each read. Finding, counting and claiming a quest start from that merged view, so a
 * quest hidden there can be neither advanced nor paid. Progress has a single writer, which stamps
 * the row with the day it belongs to; a row stamped with another day reads as no progress.
 * Counting and claiming run inside a ledger transaction, together with the reward they pay.
 */
#include "local/Quests.h"

#include "base/Lookup.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <algorithm>
#include <set>

namespace qx::local {

namespace {

const QuestRule* ruleOf(int questId) {
    const auto found =
        std::ranges::find(theWorld->quests, questId, [](const QuestRule& rule) { return rule.quest.id; });
    return found == theWorld->quests.end() ? nullptr : &*found;
}

// Progress counts only on the day under which it was written: today for a daily quest, this week's Monday for a
// weekly one, 0 for any other.
UnixTime dayOf(const QuestRule& rule) {
    const UnixTime today = startOfDay(theClock->serverNow());
    if (rule.weekly) {
        // Weekdays count from Sunday as 0, so this turns Wednesday's 3 into 2 and Sunday's 0 into
        // 6.
        const int sinceMonday = (toLocalTime(today).weekday + 6) % 7;
        // Half a day more aims at Monday noon, so an hour gained or lost by a clock change within
        // the week can't tip the result into a neighbouring day.
        return startOfDay(today - sinceMonday * SECONDS_PER_DAY + SECONDS_PER_DAY / 2);
    }
    return rule.daily ? today : 0;
}

// The quest that names this one as its next; null for the first of a chain and for a quest outside
// any chain.
const QuestRule* predecessorOf(int questId) {
    const auto found =
        std::ranges::find(theWorld->quests, questId, [](const QuestRule& rule) { return rule.quest.nextQuestId; });
    return found == theWorld->quests.end() ? nullptr : &*found;
}

bool holdsVip(UserId userId, int level) {
    const auto vip = theLedger->aristocrat(userId);
    return level == 0 || (vip && !vip->isFrozen && vip->level >= level);
}

}  // namespace

Quests::Quests() {
    // The day is no part of the key: a user has one row for a quest, and a new day's progress
    // replaces the old.
    theLedger->db().define("CREATE TABLE IF NOT EXISTS quests (user INTEGER, quest INTEGER, day INTEGER, "
                           "status INTEGER, count INTEGER, rewarded INTEGER, PRIMARY KEY (user, quest)) WITHOUT ROWID");
}

std::map<int, PlazaQuest> Quests::of(UserId userId) {
    std::map<int, PlazaQuest> quests;
    std::set<int> accepted;
    for (const QuestRule& rule : theWorld->quests) quests[rule.quest.id] = rule.quest;
    for (const Row& row :
         theLedger->db().query("SELECT quest, day, status, count, rewarded FROM quests WHERE user = ?", userId)) {
        const QuestRule* rule = ruleOf(row.integer(0));
        // Acceptance rests on the row alone, whatever its day: a daily quest accepted yesterday is
        // still listed today, with its progress begun anew.
        if (rule) accepted.insert(rule->quest.id);
        if (rule && row.int64(1) == dayOf(*rule))
            quests[rule->quest.id].progress = {row.integer(2), row.integer(3), row.integer(4) != 0};
    }
    for (const QuestRule& rule : theWorld->quests)
        if (rule.acceptFirst && !accepted.contains(rule.quest.id)) quests.erase(rule.quest.id);
    const Money liveness = theLedger->balance(userId, Currency::ActiveScore);
    for (const QuestRule& rule : theWorld->quests) {
        if (rule.event != quest_event::LIVENESS) continue;
        QuestProgress& progress = quests[rule.quest.id].progress;
        // Capped before the cast: 130 points towards 100 show as 100. The rewarded flag is left as
        // the row gave it, since the points can't tell whether the reward was claimed.
        progress.eventCount = static_cast<int>(std::min<Money>(liveness, rule.quest.reqEventCount));
        progress.status = liveness >= rule.quest.reqEventCount ? QUEST_STATUS_SUCCESS : QUEST_STATUS_ACCEPT;
    }
    std::erase_if(quests, [&quests](const auto& entry) {
        const QuestRule* before = predecessorOf(entry.first);
        if (!before) return false;
        // An earlier quest that is absent, not yet accepted or itself just removed, holds back its
        // successor as an unclaimed one does.
        const PlazaQuest* earlier = findIn(quests, before->quest.id);
        return !earlier || !earlier->IsRewarded();
    });
    return quests;
}

std::optional<PlazaQuest> Quests::find(UserId userId, int questId) {
    const auto quests = of(userId);
    const PlazaQuest* quest = findIn(quests, questId);
    return quest ? std::optional(*quest) : std::nullopt;
}

std::vector<int> Quests::count(UserId userId, std::string_view event, int times, int onlyQuestId) {
    std::vector<int> moved;
    const bool succeeded = times > 0 && theLedger->transact([&] {
        // The loop runs over a copy taken beforehand, so a quest unlocked by a reward paid here
        // doesn't count the same event.
        for (const auto& [id, quest] : of(userId)) {
            if (ruleOf(id)->event != event || quest.IsComplete() || (onlyQuestId != 0 && id != onlyQuestId)) continue;
            QuestProgress progress = quest.progress;
            // With 3 of 5 done and 4 more reported, only 2 are added. The count never passes the
            // goal, which is why the next line can test for equality.
            progress.eventCount += std::min(times, quest.reqEventCount - progress.eventCount);
            if (progress.eventCount == quest.reqEventCount) progress.status = QUEST_STATUS_SUCCESS;
            const bool paid = progress.status == QUEST_STATUS_SUCCESS && ruleOf(id)->paysOnCompletion;
            if (paid && !theLedger->give(userId, quest.givePkg)) return false;
            progress.rewarded = progress.rewarded || paid;
            setProgress(userId, id, progress);
            moved.push_back(id);
        }
        return true;
    });
    // Ids may have been gathered before a later reward failed; they are dropped with the failed
    // transaction.
    return succeeded ? moved : std::vector<int>();
}

bool Quests::accept(UserId userId, int questId) {
    const QuestRule* rule = ruleOf(questId);
    if (!rule || !rule->acceptFirst ||
        theLedger->db().first("SELECT 1 FROM quests WHERE user = ? AND quest = ?", userId, questId))
        return false;
    // Empty progress is enough, as the row itself marks the acceptance.
    setProgress(userId, questId, {});
    return true;
}

ClaimResult Quests::claim(UserId userId, int questId) {
    // Stays the answer when no check refused but the payment or the transaction failed.
    ClaimResult refusal = ClaimResult::Failed;
    const auto refuse = [&](ClaimResult reason) {
        refusal = reason;
        return false;
    };
    const bool paid = theLedger->transact([&] {
        auto quest = find(userId, questId);
        if (!quest) return refuse(ClaimResult::Unknown);
        if (quest->IsRewarded()) return refuse(ClaimResult::AlreadyRewarded);
        if (!quest->IsComplete()) return refuse(ClaimResult::NotComplete);
        // Asked last, so a user hears of the VIP level only once the quest is complete. The rule
        // can't be null here, since the quest found came from the rules.
        if (!holdsVip(userId, ruleOf(questId)->vipLevel)) return refuse(ClaimResult::NeedsVip);
        quest->SetRewarded(true);
        setProgress(userId, questId, quest->progress);
        return theLedger->give(userId, quest->givePkg);
    });
    return paid ? ClaimResult::Success : refusal;
}

void Quests::setProgress(UserId userId, int questId, const QuestProgress& progress) {
    const QuestRule* rule = ruleOf(questId);
    if (!rule) return;
    // Writes the whole row under the current day, so callers pass the complete progress and not a
    // change to it.
    theLedger->db().run("INSERT OR REPLACE INTO quests VALUES (?, ?, ?, ?, ?, ?)", userId, questId, dayOf(*rule),
                        progress.status, progress.eventCount, progress.rewarded);
    theLedger->touch(userId);
}

}  // namespace qx::local
