/*
 * Serves typed reads and writes from one ini file, opened when a value is first needed and then
 * kept in memory, with each setter writing the file out before it returns.
 */
#include "dravelune/views/utils/FileUtil.h"

#include "host/ConfigStore.h"

namespace qx::game {

Config& FileUtil::store() {
    // Getters come through here too, so the first read or write of any kind fixes the path for the
    // rest of this object's life.
    if (!_store) _store.emplace(Path(theConfigStore->GetCurrentUserDir()) / FILE_NAME);
    return *_store;
}

int FileUtil::getIntValue(std::string_view key, int fallback) { return store().GetIntDefault(key, fallback); }

std::string FileUtil::getStringValue(std::string_view key, std::string_view fallback) {
    return store().GetStringDefault(key, fallback);
}

bool FileUtil::getBoolValue(std::string_view key, bool fallback) { return store().GetBoolDefault(key, fallback); }

double FileUtil::getFloatValue(std::string_view key, double fallback) { return store().GetFloatDefault(key, fallback); }

void FileUtil::setIntValue(std::string_view key, int value) {
    store().SetInt(key, value);
    save();
}

void FileUtil::setStringValue(std::string_view key, std::string value) {
    store().SetString(key, std::move(value));
    save();
}

void FileUtil::setBoolValue(std::string_view key, bool value) {
    store().SetBool(key, value);
    save();
}

void FileUtil::setFloatValue(std::string_view key, double value) {
    store().SetFloat(key, value);
    save();
}

// Called before anything else, this opens the store first and then saves it.
void FileUtil::save() { store().Save(); }

}  // namespace qx::game
