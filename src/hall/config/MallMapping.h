// The development servers know some mall ids under other numbers. Every other build passes ids through.
#pragma once

namespace qx::MallMapping {

int convertToDebugMallId(int id);
int convertToDebugMallInstId(int id);

}  // namespace qx::MallMapping
