// Finds files by their usual paths: under each search path in turn, then from the top; in each place the writable
// folder comes before the shipped files. An absolute path is taken as it is.
#pragma once

#include "base/Files.h"
#include "base/Json.h"

#include <map>
#include <set>

namespace qx {

class FileUtils {
public:
    void addSearchPath(std::string path, bool front = false);
    void removeSearchPath(std::string_view path);

    // Ends with a slash.
    std::string writablePath() const;

    // "x@2x.png" also answers for "x.png", and "x.xml" for the layout "x.csb".
    std::optional<Path> find(std::string_view path);
    bool isFileExist(std::string_view path) { return find(path).has_value(); }
    // For a file that must be there: a missing one logs an error, once.
    std::optional<Path> require(std::string_view path);

    std::optional<std::string> read(std::string_view path);
    // Null, with a warning if the file is there but is not JSON.
    Json readJson(std::string_view path);

private:
    std::vector<std::string> _searchPaths;
    std::map<std::string, Path, std::less<>> _shipped;  // lookups that cannot change until the search paths do
    std::set<std::string, std::less<>> _reported;
};

inline Singleton<FileUtils> theFileUtils;

}  // namespace qx
