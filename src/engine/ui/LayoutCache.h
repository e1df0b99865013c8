// Reads layout, skeleton and particle files once: applies their styles, repeats and conditions and gathers their
// animations, so that building a screen again touches no file.
#pragma once

#include "base/Files.h"
#include "base/Xml.h"
#include "engine/ui/LayoutElement.h"

#include <map>

namespace qx {

struct LayoutFile {
    LayoutElement root;
    std::vector<Animation> animations;
};

class LayoutCache {
public:
    // The file that stands behind "x.csb", "x.json" or "x.plist".
    static std::string xmlPathOf(std::string_view path);

    // Null, after one error, for a file that is missing or is not XML.
    std::shared_ptr<const LayoutFile> get(std::string_view path);
    // The picture files that the layout's elements show, their styles' included.
    std::vector<std::string> picturesOf(std::string_view path);

private:
    const Xml& styleSheet(const std::string& path);

    std::map<Path, std::shared_ptr<const LayoutFile>> _files;
    std::map<std::string, Xml> _styleSheets;
};

inline Singleton<LayoutCache> theLayouts;

}  // namespace qx
