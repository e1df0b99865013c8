// The utility object's readers of the packaged data files. They stand on the bottom floor so that the settings can
// read their files with them; GameClientLibUtil inherits them, and callers above name them through it.
#pragma once

#include "base/Json.h"
#include "base/Xml.h"

namespace qx {

struct GameClientLibFiles {
    // An empty object when the file is missing or unreadable.
    static Json readJsonToTable(std::string_view path);
    static Xml loadXml(std::string_view path);
};

}  // namespace qx
