// Small values that outlive the program, saved at each change. theUserDefault is the plain store;
// theProtectedStore is sealed under a key file of this installation, for passwords, tokens and serials.
#pragma once

#include "base/Files.h"
#include "base/Json.h"

namespace qx {

class KeyValueStore {
public:
    // A file that cannot be read is set aside, and the store starts empty.
    explicit KeyValueStore(Path file, const Path& keyFile = {});

    // Null when absent: get("IsAgreed").asBool().
    const Json& get(std::string_view key) const { return _values[key]; }
    bool has(std::string_view key) const { return _values.has(key); }
    void set(std::string_view key, Json value);
    void erase(std::string_view key);

private:
    void save() const;

    Path _file;
    std::string _key;
    Json _values = Json::object();
};

inline Singleton<KeyValueStore> theUserDefault;
inline Singleton<KeyValueStore> theProtectedStore;

}  // namespace qx
