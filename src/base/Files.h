// Whole-file reading and writing, and where the program's files are.
#pragma once

#include "base/Singleton.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& file);
// Makes the folders, and writes by rename so that a kill leaves the old or the new content. Only the user may read it.
bool writeFile(const Path& file, std::string_view content);
// Makes the folder, and from now on every file and folder that the program makes, for the user alone; tightens what an
// older version left in it to the same. Gives why the folder cannot be made.
std::error_code makePrivateFolder(const Path& folder);
// One folder or file name that cannot lead anywhere else.
bool isPlainName(std::string_view name);

struct Paths {
    explicit Paths(Path dataFolder);

    // A shipped file, written by hand (res/, or a plug-in's own src/plugin/<name>/res/) or baked, by its path
    // below the resource roots.
    std::optional<Path> findResource(std::string_view relative) const;
    std::optional<std::string> readResource(std::string_view relative) const;

    Path data;  // everything that the program writes
    std::vector<Path> resourceRoots;
};

inline Singleton<Paths> thePaths;

// A new folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return _path; }

private:
    Path _path;
};

}  // namespace qx
