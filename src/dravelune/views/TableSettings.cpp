/*
 * Reads and writes the sort type in config.ini in the current user's directory. The file is opened
 * on first use and then reused, and a missing key reads as sort type 1.
 */
#include "dravelune/views/TableServices.h"

#include "hall/config/ConfigMgr.h"

namespace qx::game {

namespace {
constexpr const char* FILE_NAME = "config.ini";
constexpr int DEFAULT_SORT_TYPE = 1;
}  // namespace

Config& TableSettings::file() const {
    if (!_file) _file.emplace(Path(theConfigMgr->GetCurrentUserDir()) / FILE_NAME);
    return *_file;
}

int TableSettings::sortType() const { return file().GetIntDefault(SORT_TYPE_KEY, DEFAULT_SORT_TYPE); }

void TableSettings::setSortType(int sortType) { file().SetInt(SORT_TYPE_KEY, sortType); }

void TableSettings::save() { file().Save(); }

}  // namespace qx::game
