// The two-seat team: its page in the sub-lobby, the friend invite panel and the invitations into others' teams.
#pragma once

namespace qx {

void registerTeam();

}  // namespace qx
