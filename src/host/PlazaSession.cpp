// The lobby session: the login, and what the server pushes and answers, as it reaches theMyself and the handlers.
#include "host/PlazaSession.h"

#include "base/Lookup.h"
#include "base/Settings.h"
#include "host/ConfigStore.h"
#include "host/PlazaController.h"

#include <set>

namespace qx {

namespace {

using Events = PlazaSession::EventType;

using ProfileDiffers = bool (*)(const UserProfile&, const UserProfile&);

// MEMBER is a pointer to member fixed at compile time, so each instantiation is a plain function
// that fits ProfileDiffers.
template <auto MEMBER>
bool differs(const UserProfile& a, const UserProfile& b) {
    return a.*MEMBER != b.*MEMBER;
}

// Four members share the one bit USER_FIELD_ACCOUNT, so a change of any of them is reported as a
// change of the account.
bool accountDiffers(const UserProfile& a, const UserProfile& b) {
    return a.account != b.account || a.userType != b.userType || a.mobile != b.mobile ||
           a.guardianType != b.guardianType;
}

// Pairs each reported bit with its comparison. A profile member that no row compares is still
// stored by applyUser, but its change alone raises no EVENT_USER_UPDATE.
constexpr std::pair<UserField, ProfileDiffers> PROFILE_FIELDS[]{
    {USER_FIELD_WEALTH, differs<&UserProfile::wealth>},
    {USER_FIELD_GOLD, differs<&UserProfile::gold>},
    {USER_FIELD_HAPPYBEAN, differs<&UserProfile::hpBean>},
    {USER_FIELD_AWARD_TICKET, differs<&UserProfile::awardTicket>},
    {USER_FIELD_DIAMOND, differs<&UserProfile::diamond>},
    {USER_FIELD_CHARM, differs<&UserProfile::charm>},
    {USER_FIELD_DAILY_ACTIVE_SCORE, differs<&UserProfile::activeScore>},
    {USER_FIELD_NICKNAME, differs<&UserProfile::nickname>},
    {USER_FIELD_SIGNATURE, differs<&UserProfile::signature>},
    {USER_FIELD_FACE_ID, differs<&UserProfile::faceId>},
    {USER_FIELD_CUSTOMFACE, differs<&UserProfile::customFace>},
    {USER_FIELD_GENDER, differs<&UserProfile::gender>},
    {USER_FIELD_ACCOUNT, accountDiffers},
};

// Sets the bit numbered by each field that differs: fields 1 and 3 give 2 + 8 = 10. Enumerators
// must stay below the bit width of unsigned, or the shift is undefined.
unsigned changedFields(const UserProfile& before, const UserProfile& after) {
    unsigned fields = 0;
    for (const auto& [field, differ] : PROFILE_FIELDS)
        if (differ(before, after)) fields |= 1u << field;
    return fields;
}

// The keys under which two maps hold different values, or a value only one of them holds.
template <class Map, class Same>
std::set<typename Map::key_type> changedKeys(const Map& before, const Map& after, Same same) {
    // With before {1:a, 2:b, 4:d} and after {2:c, 3:x, 4:d} the result is {1, 2, 3}: gone, changed
    // and new. The set also puts the later events in ascending order of key.
    std::set<typename Map::key_type> keys;
    for (const auto& [key, value] : before)
        if (const auto found = after.find(key); found == after.end() || !same(value, found->second)) keys.insert(key);
    for (const auto& [key, value] : after)
        if (!before.contains(key)) keys.insert(key);
    return keys;
}

// False once close() has renewed _link, even if a handler has opened another connection since.
bool alive(const Lifeline& life) { return !life.expired(); }

// Takes copies so that updateMask can be levelled. It tells whether the room was already held, so
// it turns from false to true on the second list even when the room itself is unchanged.
bool sameBox(GameBoxInfo a, GameBoxInfo b) {
    a.updateMask = b.updateMask = false;
    return a == b;
}

}  // namespace

PlazaSession::PlazaSession() {
    // Keeps the offset rather than the time, so the server's clock goes on running between
    // updates. Server second 1000 at local 990500 ms gives 9500; at local 992000 ms GetServerTime
    // then returns 1001500 / 1000 = 1001.
    RegisterScriptHandler(Events::EVENT_SERVER_TIME, this,
                          [this](UnixTime serverTime) { _serverAheadMs = serverTime * 1000 - theClock->nowMs(); });
}

int PlazaSession::GetServerProtoVer() const { return theSettings->integer("server.protocol_version"); }

UnixTime PlazaSession::GetServerTime() const { return (theClock->nowMs() + _serverAheadMs) / 1000; }

int PlazaSession::GetNetworkLag() const { return _connection ? theSettings->integer("server.lag_ms") : 0; }

// Posted under _link, so a close before the task runs drops it. The connection is looked up when
// the task runs, not captured, so no reference to an ended one is kept.
void PlazaSession::request(std::function<void(LobbyConnection&)> task) {
    if (!_connection) return;
    deliver([this, task = std::move(task)] {
        if (_connection) task(*_connection);
    });
}

// Closing first drops what the previous connection still had on its way. It must precede the
// failure task below, because renewing _link afterwards would drop that task too.
void PlazaSession::open(const LoginData& data) {
    close();
    _connection = theLobbyServer ? theLobbyServer->connect(*this) : nullptr;
    if (!_connection) return deliver([this] { closed(false); });
    // Held here until applyWelcome moves it into theMyself.
    _password = data.password;
    request([data](LobbyConnection& connection) { connection.login(data); });
}

// Raises no event and leaves the user's data alone; forgetUser clears that. Renewing _link also
// expires the Lifeline that the apply methods check after each event.
void PlazaSession::close() {
    _link.renew();
    _connection.reset();
    _loggedIn = false;
}

// Leaves _toldQuests as it is, since applyWelcome rebuilds it for the next user.
void PlazaSession::forgetUser() {
    Myself& me = *theMyself;
    me._user = {};
    me._stages.clear();
    me._gameBoxes.clear();
    me._sessionKey.clear();
    me._passwd.clear();
    me._bankPasswd.clear();
    me._firstLogin = false;
    me._updatedFields = 0;
}

// The server calls these inside its own work, so each takes effect on a later frame.
void PlazaSession::receiveWelcome(LobbyWelcome welcome) {
    // std::function needs a copyable task, and a value captured in a plain lambda is const. The
    // shared pointer meets both, so the welcome can be moved out when the task runs, which must
    // happen once.
    const auto held = std::make_shared<LobbyWelcome>(std::move(welcome));
    deliver([this, held] { applyWelcome(std::move(*held)); });
}

void PlazaSession::receiveRefusal(LoginResult result) {
    deliver([this, result] { refused(result); });
}

void PlazaSession::receiveUser(UserSnapshot user) {
    const auto held = std::make_shared<UserSnapshot>(std::move(user));
    deliver([this, held] {
        // A snapshot that runs before the welcome has been applied is dropped, as there is no user
        // to compare it with.
        if (_loggedIn) applyUser(std::move(*held));
    });
}

void PlazaSession::receiveRooms(std::vector<RoomInfo> rooms) {
    deliver([this, rooms = std::move(rooms)] {
        // The whole batch is stored before the single event, so a handler sees the rooms together.
        for (const RoomInfo& room : rooms) theObjectMgr->updateRoom(room);
        raise(Events::EVENT_ROOM_INFO_UPDATED);
    });
}

void PlazaSession::receiveSysMsgs(std::vector<PlazaSysMsg> messages) {
    deliver([this, messages = std::move(messages)] {
        theObjectMgr->setPlazaSysMsgs(messages);
        raise(Events::EVENT_PLAZA_SYS_MSGS);
    });
}

void PlazaSession::receiveClose(bool loggedInElsewhere) {
    deliver([this, loggedInElsewhere] { closed(loggedInElsewhere); });
}

// Closes before telling anyone. A handler that opens a new connection in reply would otherwise
// have it closed again on return.
void PlazaSession::refused(LoginResult result) {
    close();
    raise(Events::EVENT_LOGIN_ERROR, result);
    if (thePlazaController) thePlazaController->onLoginError(result);
}

// Without a connection there was never a login; a connection that ends after one is a closed session.
void PlazaSession::closed(bool loggedInElsewhere) {
    // Read before close(), which clears the flag.
    const bool wasLoggedIn = _loggedIn;
    close();
    // A login elsewhere is told as a closed session even when no welcome had arrived.
    if (!wasLoggedIn && !loggedInElsewhere) {
        raise(Events::EVENT_CONNECT_FAILED);
        if (thePlazaController) thePlazaController->onConnectFailed();
        return;
    }
    raise(Events::EVENT_CONNECT_CLOSED, loggedInElsewhere);
    if (thePlazaController) thePlazaController->onConnectClosed(loggedInElsewhere);
}

// A handler may end the session; what follows is then for a session that no longer exists.
void PlazaSession::applyWelcome(LobbyWelcome welcome) {
    const Lifeline life = _link.lifeline();
    Myself& me = *theMyself;
    me._user = std::move(welcome.user);
    // Starts from the welcome's own progress, so a first snapshot that repeats it raises no quest
    // events.
    _toldQuests.clear();
    for (const auto& [questId, quest] : me._user.quests) _toldQuests[questId] = quest.progress;
    me._stages.clear();
    me._gameBoxes.clear();
    // A bank password remembered on the device belongs to its own account, never to whoever logs in next.
    const auto saved = theConfigStore->FindAccount(me.GetId());
    me._bankPasswd = saved ? saved->bankPasswd : "";
    me._sessionKey = welcome.sessionKey;
    me._passwd = std::move(_password);
    me._firstLogin = welcome.firstLogin;
    // Marks all fields as changed, since nothing of the earlier user may be taken as still valid.
    me._updatedFields = ~0u;
    for (const auto& [gameId, game] : me._user.games) theUserGameInfoMgr->store(game);
    // Set once the user is in place and before the first event, so handlers find the session
    // logged in.
    _loggedIn = true;
    // Must come before the catalog and system messages are moved out below; the user has already
    // been moved into theMyself.
    if (thePlazaController) thePlazaController->adopt(welcome);

    raise(Events::EVENT_LOGIN_SUCCESS);
    if (!alive(life)) return;
    raise(Events::EVENT_RECEIVE_GAME_TREE_BEFORE);
    if (!alive(life)) return;
    theObjectMgr->load(std::move(welcome.catalog));
    raise(Events::EVENT_RECEIVE_GAME_TREE);
    if (!alive(life)) return;
    theObjectMgr->setPlazaSysMsgs(std::move(welcome.sysMsgs));
    raise(Events::EVENT_PLAZA_SYS_MSGS);
    if (!alive(life)) return;
    raise(Events::EVENT_QUEST_CREATE_PROGRESS);
    if (!alive(life)) return;
    if (thePlazaController) thePlazaController->onInitFinished();
    raise(Events::EVENT_PLAZA_INIT_FINISHED);
}

void PlazaSession::applyUser(UserSnapshot user) {
    const Lifeline life = _link.lifeline();
    Myself& me = *theMyself;
    // Compared before the new profile overwrites the old. The mask is replaced, not added to, so
    // it describes the latest snapshot alone.
    me._updatedFields = changedFields(me._user.profile, user.profile);
    me._user.profile = std::move(user.profile);
    for (const auto& [gameId, game] : user.games) theUserGameInfoMgr->store(game);
    me._user.games = std::move(user.games);
    const bool contactsChanged = me._user.contacts != user.contacts;
    me._user.contacts = std::move(user.contacts);
    // Set aside because quests are applied last but one, after events whose handlers may end the
    // session.
    auto quests = std::move(user.quests);
    // The whole of the new state is stored before the first event, so that a handler of the VC's change reads the VIP
    // record that came with it.
    ItemChanges items = storeItems(user);

    if (me._updatedFields != 0) raise(Events::EVENT_USER_UPDATE);
    if (!alive(life)) return;
    tellItems(std::move(items), life);
    if (!alive(life)) return;
    applyQuests(std::move(quests), life);
    if (alive(life) && contactsChanged) raise(Events::EVENT_CONTACT_USER_UPDATE);
}

// Items, worn items and VIP records, with the ids of those that changed.
PlazaSession::ItemChanges PlazaSession::storeItems(UserSnapshot& user) {
    // All comparisons come before the moves further down, which destroy the old state that they
    // read.
    Myself& me = *theMyself;
    std::set<int> items = changedKeys(me._user.items, user.items, std::equal_to<>{});
    // Only the item in a slot counts. When slot 2 goes from item 11 to 12, both ids are reported,
    // as one came off and the other went on; when it is emptied to 0, only 11 is.
    for (const int slotId : changedKeys(me._user.equipSlots, user.equipSlots,
                                        [](const EquipSlot&a, const EquipSlot&b) { return a.itemId == b.itemId; })) {
        if (const EquipSlot* before = me.FindEquipSlot(slotId); before && before->itemId > 0)
            items.insert(before->itemId);
        if (const auto after = user.equipSlots.find(slotId); after != user.equipSlots.end() && after->second.itemId > 0)
            items.insert(after->second.itemId);
    }
    const std::set<int> schemes = changedKeys(me._user.aristocrat, user.aristocrat, std::equal_to<>{});
    auto previousAristocrat = std::exchange(me._user.aristocrat, std::move(user.aristocrat));
    me._user.items = std::move(user.items);
    me._user.equipSlots = std::move(user.equipSlots);
    return {std::move(items), schemes, std::move(previousAristocrat)};
}

// Each change told by the id that it concerns, a VIP record's with the record before it.
void PlazaSession::tellItems(ItemChanges changes, const Lifeline& life) {
    for (const int itemId : changes.items) {
        raise(Events::EVENT_ITEM_UPDATE, itemId);
        if (!alive(life)) return;
    }
    for (const int schemeId : changes.schemes) {
        // Indexing yields a default record for a scheme the user did not have before, so handlers
        // always get a record to compare with.
        raise(Events::EVENT_UPDATE_ARISTOCRAT_INFO, schemeId, std::vector<int>{}, changes.previousAristocrat[schemeId]);
        if (!alive(life)) return;
    }
}

// A quest keeps its identity while it lasts, so that handles to it stay good.
void PlazaSession::applyQuests(std::map<int, PlazaQuest> quests, const Lifeline& life) {
    auto& held = theMyself->_user.quests;
    // A quest missing from the snapshot is dropped without an event.
    std::erase_if(held, [&](const auto& entry) { return !quests.contains(entry.first); });
    std::erase_if(_toldQuests, [&](const auto& entry) { return !quests.contains(entry.first); });
    std::vector<std::pair<int, bool>> changed;
    for (auto& [questId, quest] : quests) {
        // An existing entry stays at its address and is assigned to in place; a new one is created
        // empty and filled below.
        const auto [entry, added] = held.try_emplace(questId);
        const auto told = _toldQuests.find(questId);
        // Compared with what the lobby last told, not with the held copy. If the lobby told 3, a
        // table moved the copy to 4 and the lobby now sends 4, the event is still raised.
        if (!added && told != _toldQuests.end() && told->second == quest.progress) {
            // The lobby's word replaces a table's advance: if it repeats 3 while the copy says 4,
            // the copy returns to 3 without an event.
            entry->second.progress = quest.progress;
            continue;
        }
        entry->second = quest;
        _toldQuests[questId] = quest.progress;
        changed.emplace_back(questId, added);
    }
    // Ids are kept rather than pointers, and each quest is looked up again, because an earlier
    // handler may have changed the map.
    for (const auto& [questId, added] : changed) {
        if (PlazaQuest* quest = theMyself->findQuest(questId)) raise(Events::EVENT_QUEST_UPDATE_PROGRESS, quest, added);
        if (!alive(life)) return;
    }
}

// Each change is told with the record as it now stands, and a handler may end the session meanwhile.
void PlazaSession::applyGameBoxes(std::vector<GameBoxInfo> boxes) {
    const Lifeline life = _link.lifeline();
    auto& held = theMyself->_gameBoxes;
    std::map<int, GameBoxInfo> now;
    for (GameBoxInfo& box : boxes) {
        const GameBoxInfo* before = findIn(held, box.boxCode);
        // Tells a handler whether the room was already known or has just been opened.
        box.updateMask = before != nullptr;
        now[box.boxCode] = std::move(box);
    }
    // Holds copies, since the removed records vanish from held before the first event. Removals
    // come first: held {5, 7} and a new list of a changed 7 and a 9 give 5 false, 7 true, 9 true.
    std::vector<std::pair<GameBoxInfo, bool>> changes;
    for (const auto& [code, box] : held)
        if (!now.contains(code)) changes.emplace_back(box, false);
    for (const auto& [code, box] : now)
        if (const GameBoxInfo* before = findIn(held, code); !before || !sameBox(*before, box))
            changes.emplace_back(box, true);
    held = std::move(now);
    for (const auto& [box, open] : changes) {
        raise(Events::EVENT_UPDATE_GAMEBOXINFO, box, open);
        if (!alive(life)) return;
    }
}

}  // namespace qx
