#include "host/Myself.h"

#include "base/Lookup.h"

namespace qx {

// The current user's record follows the lobby's pushes, so it is read from theMyself.
const UserGameInfo* UserGameInfoMgr::FindUserGameInfo(UserId userId, int gameId) const {
    if (theMyself && userId != 0 && userId == theMyself->GetId()) {
        if (const UserGameInfo* own = theMyself->FindUserGameInfo(gameId)) return own;
    }
    return findIn(_records, std::pair{userId, gameId});
}

}  // namespace qx
