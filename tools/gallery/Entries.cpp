// The list of screens that every feature's file adds to, which the gallery photographs and the screen test opens.
#include "gallery/Gallery.h"

namespace qx::gallery {

Entries::Entries(std::initializer_list<Entry> entries) { all().insert(all().end(), entries); }

std::vector<Entry>& Entries::all() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace qx::gallery
