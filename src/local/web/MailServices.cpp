// The mail services: a user's mail of one type listed, one mail read, received or deleted, and all of a type
// received or deleted at once. Times are written in the server's zone.
#include "base/Text.h"
#include "local/Mails.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// Absent: every type.
std::optional<int> listedType(const MicroCall& call) { return text::toInt(call.query("mail_type")); }
// For receiving or deleting all, a missing type means system mail only. The list differs: it
// passes the empty type on and so shows every type.
int mailType(const MicroCall& call) { return listedType(call).value_or(Mails::SYSTEM); }

// Empty when the path's id is not a number; each caller turns that into a refusal.
std::optional<std::int64_t> mailIdOf(const MicroCall& call) { return text::toInt64(call.value("mailId")); }

bool isItem(const GiveItem& item) { return item.giveItemType == GIVE_ITEM_TYPE_ITEM; }
// An item has its id in param1 and its count in param2; any other gift has its amount in param1.
Money countOf(const GiveItem& item) { return isItem(item) ? item.param2 : item.param1; }

MicroAnswer mailList(MicroCall& call) {
    Json list = Json::array();
    // The list and total_count come from this one result, so the count always equals the number of
    // entries sent.
    const std::vector<Mail> mails = theMails->of(call.userId, listedType(call));
    for (const Mail& mail : mails) list.push(Mails::toJson(mail));
    MicroAnswer listed = answer(list);
    listed.beside = Json::object({{"total_count", static_cast<std::int64_t>(mails.size())}});
    return listed;
}

MicroAnswer readMail(MicroCall& call) {
    const auto mailId = mailIdOf(call);
    // The header has to hold exactly "readed"; any other action is refused as malformed before the
    // mail is touched.
    if (!mailId || call.request.header("action") != "readed") return refusal(code::MALFORMED, "参数错误");
    // A false from markRead is not yet a refusal. The mail is then looked up, and only one that
    // cannot be found is reported as missing.
    if (!theMails->markRead(call.userId, *mailId) && !theMails->find(call.userId, *mailId))
        return refusal(code::REFUSED, "邮件不存在");
    return answer();
}

MicroAnswer deleteMail(MicroCall& call) {
    const auto mailId = mailIdOf(call);
    if (!mailId || !theMails->remove(call.userId, *mailId)) return refusal(code::REFUSED, "邮件不存在");
    return answer();
}

// The answer is a plain success however many mails were deleted, even none.
MicroAnswer deleteAll(MicroCall& call) {
    theMails->removeAll(call.userId, mailType(call));
    return answer();
}

MicroAnswer receiveOne(MicroCall& call) {
    const auto mailId = mailIdOf(call);
    GivePackage paid;
    // An unreadable id is treated as Unknown without calling receive, so the Success case can
    // dereference mailId without a test of its own.
    switch (mailId ? theMails->receive(call.userId, *mailId, &paid) : MailResult::Unknown) {
    case MailResult::Success: return answer(Json::object({{"mail_id", *mailId}}));
    case MailResult::Unknown: return refusal(code::REFUSED, "邮件不存在或已过期");
    case MailResult::NothingAttached: return refusal(code::REFUSED, "这封邮件没有附件");
    case MailResult::AlreadyReceived: return refusal(code::REFUSED, "附件已经领取过了");
    // Leaves the switch for the general message below, which would also catch a result that has no
    // case here.
    case MailResult::Failed: break;
    }
    return refusal(code::REFUSED, "领取附件失败，请稍后再试");
}

// In the groups that the mail box reads: the package entries, and the single items apart.
MicroAnswer receiveAll(MicroCall& call) {
    Json packageItems = Json::array();
    Json items = Json::array();
    for (const GivePackage& package : theMails->receiveAll(call.userId, mailType(call)))
        for (const GiveItem& item : package.giveItems) {
            // An item that is alone in its package goes to ItemsGroup; everything else goes to
            // PackageItemsGroup. A package with only item 5, three times, gives Id 5, Count 3,
            // while a package of two items puts both in the package group. A sole gift that is not
            // an item also goes there, with GiveItemParam1 as 0.
            if (isItem(item) && package.giveItems.size() == 1)
                items.push(Json::object({{"Id", item.param1}, {"Count", item.param2}}));
            else
                packageItems.push(Json::object({{"GiveItemType", item.giveItemType},
                                                {"GiveItemParam1", isItem(item) ? item.param1 : 0},
                                                {"GiveItemName", item.name},
                                                {"GiveItemCount", countOf(item)}}));
        }
    // With nothing to receive this is still a success, with both groups as empty arrays.
    return answer(
        Json::object({{"IsSuccess", true},
                      {"Message", ""},
                      {"Attachment", Json::object({{"PackageItemsGroup", packageItems}, {"ItemsGroup", items}})}}));
}

}  // namespace

void addMailServices(Router& router) {
    addMicro(router, "GET", "/user/mail", Access::User, mailList);
    addMicro(router, "DELETE", "/user/mail", Access::User, deleteAll);
    // This path also fits the pattern {mailId} of the next PUT route. Keep it first: a router that
    // takes the first match would otherwise hand it to readMail, which refuses "attachment" as an
    // id.
    addMicro(router, "PUT", "/user/mail/attachment", Access::User, receiveAll);
    addMicro(router, "PUT", "/user/mail/{mailId}", Access::User, readMail);
    addMicro(router, "DELETE", "/user/mail/{mailId}", Access::User, deleteMail);
    addMicro(router, "PUT", "/user/mail/{mailId}/attachment", Access::User, receiveOne);
}

}  // namespace qx::local::web
