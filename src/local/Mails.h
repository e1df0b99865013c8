// The users' mail of every type: the system's mail, with its attachments, and what friends leave on a user's message
// board. A mail lives until it expires; its attachment, one item or a package, pays once, in one transaction with
// its mark.
#pragma once

#include "base/Json.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"
#include "host/UserRecords.h"

#include <optional>

namespace qx::local {

enum class MailAttachment { None = 0, Item = 1, Package = 2 };

struct Mail {
    std::int64_t id = 0;
    int type = 0;  // SYSTEM or BOARD
    std::string title;
    std::string body;
    UserId sender = 0;
    UnixTime created = 0;
    UnixTime expires = 0;
    bool read = false;
    MailAttachment attachment = MailAttachment::None;
    GivePackage gives;  // an item is one entry of GIVE_ITEM_TYPE_ITEM
    bool acquired = false;
};

enum class MailResult { Success, Unknown, NothingAttached, AlreadyReceived, Failed };

class Mails : public Owner {
public:
    static constexpr int SYSTEM = 0;
    static constexpr int BOARD = 3;
    // Server times are written as wall-clock texts of this zone, hours east of UTC.
    static constexpr int SERVER_ZONE_HOURS = 8;

    Mails();

    // Sends the welcome mails of res/local/mails.json that the user has not had yet.
    void welcome(UserId userId);
    std::int64_t send(UserId userId, Mail mail);

    // Unexpired, newest first; of every type without one.
    std::vector<Mail> of(UserId userId, std::optional<int> type);
    std::optional<Mail> find(UserId userId, std::int64_t mailId);
    int unreadCount(UserId userId, int type);

    bool markRead(UserId userId, std::int64_t mailId);
    bool remove(UserId userId, std::int64_t mailId);
    int removeAll(UserId userId, int type);
    // Pays the attachment once; gives what it paid.
    MailResult receive(UserId userId, std::int64_t mailId, GivePackage* paid = nullptr);
    // Every unexpired attachment not yet received, in one transaction.
    std::vector<GivePackage> receiveAll(UserId userId, int type);

    // "2024-03-05 18:30:00" in the server's zone.
    static std::string serverTimeText(UnixTime time);
    // As the mail service lists one.
    static Json toJson(const Mail& mail);

    // Tells the user, if he is online, his unread letters and system mails.
    void tellUnread(UserId userId);

private:
    void addCommands();
};

inline Singleton<Mails> theMails;

// What a friend leaves on a user's board: a mail that never expires.
namespace mails {
inline constexpr int BOARD = Mails::BOARD;
using Mail = local::Mail;
std::int64_t send(UserId to, int type, UserId sender, const std::string& title, const std::string& body);
inline std::vector<Mail> of(UserId userId, std::optional<int> type) { return theMails->of(userId, type); }
inline bool markRead(UserId userId, std::int64_t mailId) { return theMails->markRead(userId, mailId); }
inline bool remove(UserId userId, std::int64_t mailId) { return theMails->remove(userId, mailId); }
inline Json toJson(const Mail& mail) { return Mails::toJson(mail); }
}  // namespace mails

}  // namespace qx::local
