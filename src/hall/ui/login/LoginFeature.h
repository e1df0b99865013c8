// What the login feature offers the rest of the application.
#pragma once

namespace qx {

void registerLogin();

}  // namespace qx
