/*
 * Keeps one JSON object in memory and rewrites its whole file at each change, sealed if a key was
 * loaded.
 */
#include "engine/KeyValueStore.h"

#include "base/Crypto.h"
#include "base/Log.h"

namespace qx {

KeyValueStore::KeyValueStore(Path file, const Path& keyFile)
    : _file(std::move(file)), _key(keyFile.empty() ? "" : crypto::loadKey(keyFile)) {
    const auto stored = readFile(_file);
    if (!stored) return;
    const auto values = Json::parse(_key.empty() ? *stored : crypto::unseal(_key, *stored).value_or(""));
    if (values && values->isObject()) {
        _values = *values;
        return;
    }
    log::warn("{} cannot be read and is set aside", _file.string());
    // The next save overwrites the store's own file; this copy keeps the old bytes as they were,
    // sealed or not.
    writeFile(_file.native() + ".bad", *stored);
}

void KeyValueStore::set(std::string_view key, Json value) {
    // An equal value costs no write.
    if (_values[key] == value) return;
    _values.set(key, std::move(value));
    save();
}

void KeyValueStore::erase(std::string_view key) {
    if (!has(key)) return;
    _values.erase(key);
    save();
}

void KeyValueStore::save() const {
    writeFile(_file, _key.empty() ? _values.dump() : crypto::seal(_key, _values.dump()));
}

}  // namespace qx
