// Contacts and teams as the lobby server reports them.
#pragma once

#include "base/Clock.h"
#include "host/Codes.h"

#include <map>
#include <string>
#include <vector>

namespace qx {

// Another user, as far as anyone may see.
struct UserSearchResult {
    UserId userId = 0;
    std::string name;
    int aristocratLevel = 0;
    std::string signature;
    std::string customFaceId;
    int faceId = 0;

    bool operator==(const UserSearchResult&) const = default;
};

// Comparison comes from the base, so two applications that differ only in verifyText or isOnline
// compare equal.
struct FriendApplication : UserSearchResult {
    std::string verifyText;  // what the applicant wrote
    bool isOnline = false;
};

struct GameLocation {
    int roomId = 0;

    bool operator==(const GameLocation&) const = default;
};

// A contact holds the public record and adds what concerns the friendship and presence. The
// getters for texts and locations return references into the contact, so they last no longer than
// it does.
struct Contact {
    UserSearchResult user;
    ContactType type = USER_CONTACT_T_FRIEND;
    bool online = false;
    UnixTime logoutTime = 0;
    std::map<int, GameLocation> locations;  // by room id

    UserId GetId() const { return user.userId; }
    const std::string& GetNickname() const { return user.name; }
    const std::string& GetSignature() const { return user.signature; }
    const std::string& GetCustomFace() const { return user.customFaceId; }
    int GetFaceId() const { return user.faceId; }
    int GetAristocratLevel() const { return user.aristocratLevel; }
    ContactType GetContactType() const { return type; }
    bool IsOnLine() const { return online; }
    UnixTime GetLogoutTime() const { return logoutTime; }
    const std::map<int, GameLocation>& GetGameLocationMap() const { return locations; }

    // Compares every field, the locations and the logout time included, so a change in presence
    // alone makes two records differ.
    bool operator==(const Contact&) const = default;
};

// Has no name or face, so these must be found by memberId.
struct ContactTeamMember {
    UserId memberId = 0;
    UnixTime joinTime = 0;
};

// Brings its own name and face, so a member can be shown without being a contact.
struct PlazaTeamMember {
    UserId userId = 0;
    PlazaTeamUserStatus status = PLAZA_TEAM_USER_STATUS_NOT_READY;
    Money wealth = 0;
    std::string nick;
    std::string customFaceId;
    int faceId = 0;
};

// The default value stands for no team, and SendUserPlazaTeamInfo passes it on when the connection
// has none to report.
struct PlazaTeamInfo {
    UserId captainId = 0;
    std::string teamId;  // empty: no team
    std::vector<PlazaTeamMember> members;
};

struct PlazaTeamInvite {
    std::string teamId;
    UnixTime expireTime = 0;
    UserId inviterId = 0;
    std::string inviterNickname;
    int inviterFaceId = 0;
    std::string inviterCustomFace;
};

}  // namespace qx
