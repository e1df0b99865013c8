// What the account services share: the records of accounts that they offer, the guests of a device, and the
// checked changes of a user's mobile number and real name.
#pragma once

#include "base/Json.h"
#include "host/Codes.h"

namespace qx::local::web {

// The tables of these records in the ledger.
void defineAccountTables();

// An account offered for a device or a number, in the micro-services' naming, and in the older API's.
Json accountEntry(UserId userId);
Json olderAccountEntry(UserId userId);

// The ids in a client key: the device id and serials joined by ",".
std::vector<std::string> deviceKeys(std::string_view clientKey);
// The device's guests; a device that has none gets a new one, unless this machine has made a few in the last hour.
std::vector<UserId> guestsOfDevice(const std::vector<std::string>& keys);
inline constexpr const char* GUESTS_EXHAUSTED = "本设备注册游客过于频繁，请稍后再试";

// Several accounts may share a number, and the mobile login offers them all. False when the ledger fails.
bool bindMobile(UserId userId, const std::string& mobile);
int channelPlatformId(std::string_view channel);

enum class RealNameResult { Done, BadIdNumber, BadName, AlreadyDone, Failed };
// The number's check digit and date of birth are checked; the user becomes an adult or a minor by it.
RealNameResult verifyRealName(UserId userId, std::string_view idNumber, std::string_view name);
bool hasRealName(UserId userId);
// A well-formed identity number that is, for a user with a real name, the one that he gave.
bool isOwnIdNumber(UserId userId, std::string_view idNumber);

}  // namespace qx::local::web
