// The logged-in user's record, kept current by the lobby session; and the game records fetched of any user.
#pragma once

#include "base/Singleton.h"
#include "host/PlazaQuest.h"
#include "host/Social.h"
#include "host/UserRecords.h"

namespace qx {

// Everything that the server pushes when a user has changed.
struct UserSnapshot {
    UserProfile profile;
    std::map<int, OwnedItem> items;
    std::map<int, EquipSlot> equipSlots;
    std::map<int, AristocratInfo> aristocrat;  // by scheme
    std::map<int, UserGameInfo> games;
    std::map<int, PlazaQuest> quests;
    std::map<UserId, Contact> contacts;
};

class Myself {
public:
    // 0 while nobody is logged in.
    UserId GetId() const { return _user.profile.id; }
    const std::string& GetSessionKey() const { return _sessionKey; }
    bool IsFirstLogin() const { return _firstLogin; }

    const UserProfile& profile() const { return _user.profile; }
    const std::string& GetAccount() const { return profile().account; }
    const std::string& GetNickname() const { return profile().nickname; }
    const std::string& GetSignature() const { return profile().signature; }
    const std::string& GetCustomFace() const { return profile().customFace; }
    int GetFaceId() const { return profile().faceId; }
    GenderType GetGenderType() const { return profile().gender; }
    GuardianType GetGuardianType() const { return profile().guardianType; }
    UserType GetUserType() const { return profile().userType; }
    bool IsBindMobile() const { return !profile().mobile.empty(); }
    const std::string& GetBindMobile() const { return profile().mobile; }

    Money GetWealth() const { return profile().wealth; }
    Money GetGold() const { return profile().gold; }
    Money GetHpBeen() const { return profile().hpBean; }
    Money GetAwardTicket() const { return profile().awardTicket; }
    Money GetDiamond() const { return profile().diamond; }
    Money GetCharm() const { return profile().charm; }
    Money GetActiveScore() const { return profile().activeScore; }

    // Meaningful while a user update is being handled.
    bool IsFieldUpdate(UserField field) const { return (_updatedFields >> field & 1) != 0; }

    // The pointers below are null for what the user lacks, and hold until the next frame.
    const std::map<int, OwnedItem>& GetItemMap() const { return _user.items; }
    const OwnedItem* GetItemByID(int itemId) const;
    const EquipSlot* FindEquipSlot(int equipSlotId) const;
    bool IsItemEquiped(int itemId, int equipSlotId) const;
    const AristocratInfo* GetAristocratInfoById(int schemeId) const;
    const UserGameInfo* FindUserGameInfo(int gameId) const;
    const UserGameStageInfo* FindUserGameStageInfo(int gameId) const;
    const std::map<UserId, Contact>& GetContacts() const { return _user.contacts; }
    const Contact* FindContact(UserId userId) const;
    // The user's private rooms by code, as the last answer of the session left them.
    const std::map<int, GameBoxInfo>& GetGameboxInfoMap() const { return _gameBoxes; }
    const GameBoxInfo* FindGameBoxInfo(int boxCode) const;
    QuestMap GetQuests();
    PlazaQuest* findQuest(int questId);

    // These change only the local record. The password is in its transformed form.
    const std::string& GetPasswd() const { return _passwd; }
    void SetPasswd(std::string transformed) { _passwd = std::move(transformed); }
    const std::string& GetBankPasswd() const { return _bankPasswd; }
    void SetBankPasswd(std::string text) { _bankPasswd = std::move(text); }
    void SetGender(GenderType gender) { _user.profile.gender = gender; }
    void SetUserType(UserType type) { _user.profile.userType = type; }

private:
    friend class PlazaSession;

    UserSnapshot _user;
    std::map<int, UserGameStageInfo> _stages;
    std::map<int, GameBoxInfo> _gameBoxes;
    std::string _sessionKey;
    std::string _passwd;
    std::string _bankPasswd;
    bool _firstLogin = false;
    unsigned _updatedFields = 0;
};

inline Singleton<Myself> theMyself;

class UserGameInfoMgr {
public:
    // The current user's record, or another's once its profile has been asked for.
    const UserGameInfo* FindUserGameInfo(UserId userId, int gameId) const;
    void store(const UserGameInfo& info) { _records[{info.userId, info.gameId}] = info; }

private:
    std::map<std::pair<UserId, int>, UserGameInfo> _records;
};

inline Singleton<UserGameInfoMgr> theUserGameInfoMgr;

}  // namespace qx
