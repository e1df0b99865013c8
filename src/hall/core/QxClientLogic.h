// Decisions that belong to no single screen: app URLs, the download gate, the system-message scroller, the roads
// into a login, the real-name prompts, and small lookups for purchases and invitations.
#pragma once

#include "base/Loop.h"
#include "hall/config/HallRecords.h"
#include "host/Social.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct Contact;
class GameTreeNode;
class Json;
class MatchRoomDaemon;
struct PlazaQuest;
struct RoomInfo;
struct PayGiveExEntry;
struct PluginListEntry;
struct PropGuideEntry;
struct RechargeItem;

using UrlParameters = std::map<std::string, std::string, std::less<>>;

// "rodive://command?key=value&key=value"
struct AppUrl {
    std::string command;
    UrlParameters parameters;
};

struct LocalMobileEntry {
    std::string mobile;
    std::string token;
};

// A prop that was just won or bought.
struct PropGuideInfo {
    int Type = 0;  // a give-item type
    int ItemId = 0;
};

// The accounts and the bound number of this login.
struct AccountRecord {
    std::optional<std::string> mobilePhone;
    std::vector<AccountListEntry> accountList;
    std::optional<InviteCodeInfo> inviteCodeInfo;
    std::optional<bool> bindedInviteCode;
};

// The contacts' news of this login.
struct ContactRecord {
    std::vector<RecommendedUser> recommendUsers;
    std::vector<FriendApplication> verifyContacts;           // newest first, one per applicant
    std::map<UserId, ContactInvitation> contactInviterList;  // by contact id
    bool readingInvite = false;                              // the invitation dialog is open
};

// What the contacts left for the user, kept until another user logs in.
struct ContactUserRecord {
    std::vector<FriendApplication> expVerifyContacts;   // those for which verifyContacts had no room
    std::vector<FriendApplication> contactRepeatApply;  // all that it took, repeats included
    std::map<UserId, std::vector<std::string>> contactMsgForOther;
    std::vector<BoardMessage> contactMsgForSelf;
};

// The lobby's messages in this login: the count of unread mail and the system messages still to be scrolled.
struct MessageRecord {
    int mailCount = 0;
    std::vector<PlazaSysMessageEntry> plazaSysMessage;
};

class QxClientLogic : public Owner {
public:
    // Kept for the length of the login, and the last until another user logs in.
    static AccountRecord& account();
    static ContactRecord& contacts();
    static ContactUserRecord& contactsOfUser();
    static MessageRecord& messages();

    // Whether a command ran. The second form also accepts "command" and "command=parameters".
    bool processAppUrl(std::string_view url);
    bool processAppUrl2(std::string_view url);
    static std::optional<AppUrl> parseAppUrl(std::string_view url, bool allowPlain = false);
    // What runs a link's command, false when it names none: the lobby's command table, which sits above this.
    using UrlCommands = bool (*)(std::string_view command, const UrlParameters& parameters);
    void setUrlCommands(UrlCommands commands) { _urlCommands = commands; }
    // While it is set, the running game takes every URL and the lobby runs none.
    void setGameProcessAppUrlCallFunc(Callback<void(std::string_view)> hook) { _gameUrlHook = std::move(hook); }
    // The pairs of a tree node's extend properties.
    static UrlParameters treeNodeScheme(std::string_view text);
    void gotoSignIn();

    // Whether the game may be entered now; starts or offers its download when it may not.
    bool checkUpdateGame(int gameId);
    // Goes on at once when the game may be entered, or else after its download has been followed to a good end.
    void whenGameReady(int gameId, Callback<> goOn);
    RoomInfo* fastStartGame(GameTreeNode* node) const;
    bool isInNewerState(std::optional<int> gameId = {}) const;
    bool isInDarkRoom() const { return false; }
    bool isMatchNeedSignInfo(const MatchRoomDaemon& daemon) const;
    std::optional<std::string> convertToShortChannel(std::string_view channel) const;

    void startPlazaSysMsgTimer();
    void stopPlazaSysMsgTimer();

    // The module names of a plug-in's button; empty without a plug-in name.
    std::string getPluginEntryByJson(const PluginListEntry& entry) const;
    std::string getPluginEntryByJsonEx(const PluginListEntry& entry) const;
    bool isPluginEntryExist(const PluginListEntry& entry) const;

    // The password is in the host's stored form.
    void accountLoginPlaza(const std::string& userName, const std::string& password);
    void guestLoginPlaza(const std::string& serial, bool noSave = false);
    // The serial that the last guest login kept, or empty.
    static std::string savedGuestSerial();
    void oauthTokenLoginPlaza(const Json& account);
    bool isThirdLogin() const;
    // Newest first; six are kept. The tokens are kept sealed.
    std::vector<LocalMobileEntry> getLocalMobileList() const;
    void saveLocalMobileList(const std::vector<LocalMobileEntry>& list);

    // Shows the real-name prompts that the servers have raised, once each.
    void popUpRealAuth();
    void openRealAuthUI();
    void realNameRegisterQuery();
    bool isRealNameVerified() const;
    void queryRealNameChannel(Callback<void(bool verified)> callback = {});

    // The smallest VC package that makes up for the need, less the user's VC unless isAbsolute. Null: none is needed.
    const RechargeItem* checkRightVcRechargePay(std::int64_t need, bool isAbsolute = false) const;
    // The package of the smallest amount that covers the shortfall, else the one of the largest amount.
    static const RechargeItem* pickVcPackage(const std::vector<RechargeItem>& packages, std::int64_t shortfall,
                                             int vcPerYuan);
    // True when no guide is due for the prop.
    bool checkPropConfig(const PropGuideInfo& info) const;
    const PropGuideEntry* getRightPropConfig(const PropGuideInfo& info) const;
    bool hasPayGiveEx(std::string_view payChannel) const;
    const PayGiveExEntry* getPayGiveExInfo(int relativeId, std::optional<int> newId = {}) const;

    void showContactInviteLayer(const Contact& contact, const std::string& gameName, int boxId);
    // The first queued invitation that can still be taken; stale ones are dropped.
    void showNexContactInviteLayer();

    // The end of the quest's chain, as far as the map holds it.
    int getCurQuestId(const PlazaQuest& quest, const std::map<int, PlazaQuest*>& quests) const;
    std::vector<int> getContactQuestIds(const std::vector<int>& ids, const std::map<int, PlazaQuest*>& quests) const;

private:
    bool runCommand(const AppUrl& url) const;
    void sendOutPlazaSysMsg();
    const PlazaSysMessageEntry* getReadyPlazyPlazaSysMsg();

    Callback<void(std::string_view)> _gameUrlHook;
    UrlCommands _urlCommands = nullptr;
    std::set<int> _gameUpdateCheckedMap;  // games whose download was started
    int _time = 0;                        // seconds since the scroller's last message
    std::size_t _playingMsgID = 0;        // from 1
    TimerId _schedulerID = TimerId::None;
};

inline Singleton<QxClientLogic> theQxClientLogic;

}  // namespace qx
