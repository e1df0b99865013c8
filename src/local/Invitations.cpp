/*
 * Runs an invitation campaign: users join to get a code, others bind to that code, and inviters
 * collect awards for the number of people bound to them. The terms are read once from a JSON
 * resource, while all that users have done lives in three tables of the ledger's database.
 * Refusals come back as an InviteResult, which refusalText turns into words for the user. The
 * steps that pay tickets (join, bind, award) do their checks, their inserts and their payments
 * inside one ledger transaction, so that the record and the gift belong together. theLedger and
 * thePaths must be set before construction.
 */
#include "local/Invitations.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Random.h"
#include "local/Ledger.h"

#include <algorithm>

namespace qx::local {

namespace {

// The keys hold the rules even where a check before an insert is passed: one membership and one
// binding per user and campaign, and one payment per award level. A code is unique over all
// campaigns, not within one. The index serves lookups by inviter, for which the key of
// invite_bind, led by invitee, is no help. IF NOT EXISTS leaves a table that is already there as
// it is, so a column added here does not reach it.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS invite_member (user INTEGER, campaign INTEGER, code TEXT UNIQUE, joined INTEGER,
    PRIMARY KEY (user, campaign));
CREATE TABLE IF NOT EXISTS invite_bind (invitee INTEGER, campaign INTEGER, inviter INTEGER, bound INTEGER,
    PRIMARY KEY (invitee, campaign));
CREATE INDEX IF NOT EXISTS invite_bind_of_inviter ON invite_bind (inviter, campaign);
CREATE TABLE IF NOT EXISTS invite_award (user INTEGER, campaign INTEGER, level INTEGER, tickets INTEGER,
    awarded INTEGER, PRIMARY KEY (user, campaign, level));
)";
// Without the letters and digits that are read for one another.
constexpr std::string_view CODE_CHARACTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

}  // namespace

Invitations::Invitations() {
    theLedger->db().define(SCHEMA);
    // A missing resource and one that does not parse take the same path: an error is logged and
    // the campaign is left unfilled, while the tables already exist.
    const auto source = Json::parse(thePaths->readResource("local/invitation.json").value_or(""));
    if (!source) {
        log::error("local/invitation.json is missing or is not JSON");
        return;
    }
    const Json& campaign = (*source)["campaign"];
    _campaign = {
        .id = campaign["id"].asInt(),
        .ticketItem = campaign["ticketItem"].asInt(),
        .joinGift = campaign["joinGift"].asInt(),
        .bindGift = campaign["bindGift"].asInt(),
        .inviterGift = campaign["inviterGift"].asInt(),
        .awards = campaign["awards"].map([](const Json& award) {
            return InviteAwardLevel{award["level"].asInt(), award["invitees"].asInt(), award["tickets"].asInt()};
        })};
}

// An id of 0 counts as no campaign, so asking for 0 finds nothing even when the campaign's own id
// is 0.
const InviteCampaign* Invitations::campaign(int campaignId) const {
    return campaignId == _campaign.id && _campaign.id != 0 ? &_campaign : nullptr;
}

// None means that the user has not joined; join and award use it as their test of membership.
std::optional<std::string> Invitations::codeOf(UserId userId, int campaignId) {
    const auto row =
        theLedger->db().first("SELECT code FROM invite_member WHERE user = ? AND campaign = ?", userId, campaignId);
    return row ? std::optional(row->text(0)) : std::nullopt;
}

std::vector<Invitee> Invitations::invitees(UserId userId, int campaignId) {
    std::vector<Invitee> found;
    for (const Row& row : theLedger->db().query(
             "SELECT invitee FROM invite_bind WHERE inviter = ? AND campaign = ? ORDER BY bound, invitee", userId,
             campaignId)) {
        const UserId id = row.int64(0);
        // A user without a profile stays in the list, with no nickname and face 1, so its length
        // still matches the number of bindings.
        const auto profile = theLedger->user(id);
        found.push_back({id, profile ? profile->nickname : std::string(), profile ? profile->faceId : 1});
    }
    return found;
}

// Draws again until no row has the code. The query names no campaign because the column is unique
// across them. The characters number 32, so the highest index drawn is 31.
std::string Invitations::newCode() {
    for (;;) {
        std::string code;
        for (std::size_t i = 0; i < CODE_LENGTH; ++i)
            code += CODE_CHARACTERS[static_cast<std::size_t>(
                theRandom->between(0, static_cast<int>(CODE_CHARACTERS.size()) - 1))];
        if (theLedger->db().number("SELECT count(*) FROM invite_member WHERE code = ?", code) == 0) return code;
    }
}

InviteResult Invitations::join(UserId userId, int campaignId, std::string& code) {
    const InviteCampaign* running = campaign(campaignId);
    if (!running) return InviteResult::UnknownCampaign;
    // Stays Failed unless a step below names another outcome, so a failed insert or gift needs no
    // code of its own.
    InviteResult result = InviteResult::Failed;
    theLedger->transact([&] {
        if (codeOf(userId, campaignId)) return (result = InviteResult::AlreadyJoined), false;
        const std::string made = newCode();
        // A statement that fails, as on a broken key, gives 0 rows rather than an exception, hence
        // the comparison with 1.
        if (theLedger->db().run("INSERT INTO invite_member (user, campaign, code, joined) VALUES (?, ?, ?, ?)", userId,
                                campaignId, made, theClock->serverNow()) != 1)
            return false;
        if (running->joinGift > 0 && !theLedger->addItem(userId, running->ticketItem, running->joinGift)) return false;
        // Set only after the row and the gift have both succeeded; on any refusal the caller's
        // string is left alone.
        code = made;
        result = InviteResult::Done;
        return true;
    });
    return result;
}

InviteResult Invitations::mayBind(UserId userId, int campaignId) {
    const InviteCampaign* running = campaign(campaignId);
    if (!running) return InviteResult::UnknownCampaign;
    if (theLedger->db().number("SELECT count(*) FROM invite_bind WHERE invitee = ? AND campaign = ?", userId,
                               campaignId) > 0)
        return InviteResult::AlreadyBound;
    const auto profile = theLedger->user(userId);
    // The last second of the period still counts: the refusal starts once the clock is past
    // registration plus BIND_HOURS. A user without a profile is refused as too late as well.
    if (!profile || profile->registerTime + BIND_HOURS * SECONDS_PER_HOUR < theClock->serverNow())
        return InviteResult::TooLate;
    return InviteResult::Done;
}

InviteResult Invitations::bind(UserId userId, int campaignId, const std::string& code) {
    InviteResult result = InviteResult::Failed;
    theLedger->transact([&] {
        // Checked inside the transaction, whatever the caller asked earlier, since the answer
        // changes with time and with other bindings.
        if ((result = mayBind(userId, campaignId)) != InviteResult::Done) return false;
        // A code from another campaign is as unknown as one never given out.
        const auto owner =
            theLedger->db().first("SELECT user FROM invite_member WHERE code = ? AND campaign = ?", code, campaignId);
        if (!owner) return (result = InviteResult::UnknownCode), false;
        const UserId inviter = owner->int64(0);
        if (inviter == userId) return (result = InviteResult::OwnCode), false;
        // mayBind left Done here, which a failure further down would otherwise report as success.
        result = InviteResult::Failed;
        // The pointer is not null: mayBind gives Done only for a known campaign.
        const InviteCampaign& running = *campaign(campaignId);
        if (theLedger->db().run("INSERT INTO invite_bind (invitee, campaign, inviter, bound) VALUES (?, ?, ?, ?)",
                                userId, campaignId, inviter, theClock->serverNow()) != 1)
            return false;
        if (running.bindGift > 0 && !theLedger->addItem(userId, running.ticketItem, running.bindGift)) return false;
        if (running.inviterGift > 0 && !theLedger->addItem(inviter, running.ticketItem, running.inviterGift))
            return false;
        result = InviteResult::Done;
        return true;
    });
    return result;
}

// No log is stored; it is put together from the three tables at each call. Join, bind and invite
// entries show the gifts of the campaign as now configured, so changing a gift changes old entries
// too. Award entries show the tickets saved with the payment.
std::vector<InviteLogEntry> Invitations::log(UserId userId, int campaignId) {
    using Kind = InviteLogEntry::Kind;
    std::vector<InviteLogEntry> entries;
    const InviteCampaign* running = campaign(campaignId);
    if (!running) return entries;
    auto& db = theLedger->db();
    if (const auto joined =
            db.first("SELECT joined FROM invite_member WHERE user = ? AND campaign = ?", userId, campaignId))
        entries.push_back({.kind = Kind::Join, .tickets = running->joinGift, .time = joined->int64(0)});
    if (const auto bound =
            db.first("SELECT bound FROM invite_bind WHERE invitee = ? AND campaign = ?", userId, campaignId))
        entries.push_back({.kind = Kind::Bind, .tickets = running->bindGift, .time = bound->int64(0)});
    for (const Row& row :
         db.query("SELECT invitee, bound FROM invite_bind WHERE inviter = ? AND campaign = ?", userId, campaignId)) {
        const auto profile = theLedger->user(row.int64(0));
        entries.push_back({.kind = Kind::Invite,
                           .tickets = running->inviterGift,
                           .time = row.int64(1),
                           .nickname = profile ? profile->nickname : std::string()});
    }
    for (const Row& row : db.query("SELECT level, tickets, awarded FROM invite_award WHERE user = ? AND campaign = ?",
                                   userId, campaignId))
        entries.push_back(
            {.kind = Kind::Award, .tickets = row.integer(1), .time = row.int64(2), .level = row.integer(0)});
    // Newest first; entries of the same second keep the order in which they were added. A join and
    // a bind at 100 and an award at 300 come out as award, join, bind.
    std::ranges::stable_sort(entries, std::greater{}, &InviteLogEntry::time);
    return entries;
}

// Level 0 asks for every level that is reached and not yet paid; another number asks for that one
// alone. With levels 1, 2 and 3 needing 1, 3 and 5 invitees, 3 friends and level 1 already paid,
// level 0 pays level 2, level 1 gives AlreadyAwarded and level 3 gives LevelNotReached.
InviteResult Invitations::award(UserId userId, int campaignId, int level, std::vector<int>& paid) {
    const InviteCampaign* running = campaign(campaignId);
    if (!running) return InviteResult::UnknownCampaign;
    const bool named = level != 0;
    if (named && std::ranges::find(running->awards, level, &InviteAwardLevel::level) == running->awards.end())
        return InviteResult::UnknownLevel;
    InviteResult result = InviteResult::Failed;
    paid.clear();
    theLedger->transact([&] {
        if (!codeOf(userId, campaignId)) return (result = InviteResult::NotJoined), false;
        const auto friends = static_cast<int>(theLedger->db().number(
            "SELECT count(*) FROM invite_bind WHERE inviter = ? AND campaign = ?", userId, campaignId));
        for (const InviteAwardLevel& award : running->awards) {
            if (named && award.level != level) continue;
            if (friends < award.invitees) {
                if (named) return (result = InviteResult::LevelNotReached), false;
                continue;
            }
            if (theLedger->db().number(
                    "SELECT count(*) FROM invite_award WHERE user = ? AND campaign = ? AND level = ?", userId,
                    campaignId, award.level) > 0) {
                if (named) return (result = InviteResult::AlreadyAwarded), false;
                continue;
            }
            // The values follow the column order of invite_award in SCHEMA, as no columns are
            // named; the two must change together.
            if (theLedger->db().run("INSERT INTO invite_award VALUES (?, ?, ?, ?, ?)", userId, campaignId, award.level,
                                    award.tickets, theClock->serverNow()) != 1 ||
                !theLedger->addItem(userId, running->ticketItem, award.tickets))
                return false;
            paid.push_back(award.level);
        }
        // Reached with nothing paid only for level 0, also when all reached levels were paid
        // before.
        if (paid.empty()) return (result = InviteResult::LevelNotReached), false;
        result = InviteResult::Done;
        return true;
    });
    return result;
}

// Without a default label, a compiler that checks switches over enums can point out a result that
// has no text. Failed shares the last text with any value outside the list.
std::string Invitations::refusalText(InviteResult result) {
    switch (result) {
    case InviteResult::Done: return {};
    case InviteResult::UnknownCampaign: return "邀请活动不存在";
    case InviteResult::NotJoined: return "您还没有参加邀请活动";
    case InviteResult::AlreadyJoined: return "您已经参加了邀请活动";
    case InviteResult::UnknownCode: return "邀请码不存在，请检查后重新输入";
    case InviteResult::OwnCode: return "不能绑定自己的邀请码";
    case InviteResult::AlreadyBound: return "您已经绑定过邀请码了";
    // The hours are written out here and do not follow BIND_HOURS.
    case InviteResult::TooLate: return "注册超过24小时，无法再绑定邀请码";
    case InviteResult::UnknownLevel: return "该奖励不存在";
    case InviteResult::LevelNotReached: return "邀请的好友还不够，暂时无法领取";
    case InviteResult::AlreadyAwarded: return "该奖励已经领取过了";
    case InviteResult::Failed: break;
    }
    return "绑定失败，请稍后再试";
}

}  // namespace qx::local
