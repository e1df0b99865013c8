// Looking a key up in a map without an iterator.
#pragma once

namespace qx {

// The value under the key, or null.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace qx
