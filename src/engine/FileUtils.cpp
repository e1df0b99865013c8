/*
 * Resolves resource names to files on disk and reads them as text or JSON. Every lookup goes
 * through find, which tries the folders in order and asks existing about each candidate; require,
 * read and readJson add only reporting or loading. Shipped files once found are remembered by name
 * until the search paths change.
 */
#include "engine/FileUtils.h"

#include "base/Log.h"

#include <algorithm>

namespace qx {

namespace {

std::optional<Path> existing(Path file) {
    const Path extension = file.extension();
    std::error_code ignored;
    // A ".csb" name is answered only by its ".xml" file; the ".csb" itself is not looked for.
    if (extension == ".csb") file.replace_extension(".xml");
    if (extension == ".png" || extension == ".jpg") {
        Path doubled = file.parent_path() / (file.stem().native() + "@2x" + extension.native());
        if (std::filesystem::is_regular_file(doubled, ignored)) return doubled;
    }
    if (std::filesystem::is_regular_file(file, ignored)) return file;
    return {};
}

// An empty path stays empty, as a lone slash would turn it into the root folder.
std::string asFolder(std::string path) { return path.empty() || path.ends_with('/') ? path : path + '/'; }

}  // namespace

void FileUtils::addSearchPath(std::string path, bool front) {
    // Adding a path again moves it instead of listing it twice, and this call also drops the
    // remembered lookups, which depend on the order.
    removeSearchPath(path);
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), asFolder(std::move(path)));
}

void FileUtils::removeSearchPath(std::string_view path) {
    std::erase(_searchPaths, asFolder(std::string(path)));
    _shipped.clear();
}

std::string FileUtils::writablePath() const { return asFolder(thePaths->data); }

std::optional<Path> FileUtils::find(std::string_view path) {
    if (path.empty()) return {};
    if (path.starts_with('/')) return existing(path);
    if (const auto known = _shipped.find(path); known != _shipped.end()) return known->second;
    // The round past the last search path tries the bare name.
    for (std::size_t index = 0; index <= _searchPaths.size(); ++index) {
        const Path relative = index < _searchPaths.size() ? Path(_searchPaths[index]) / path : Path(path);
        // A hit here is not remembered, and neither is a miss, so both are looked up afresh next
        // time.
        if (auto file = existing(thePaths->data / relative)) return file;
        for (const Path& root : thePaths->resourceRoots)
            if (const auto file = existing(root / relative)) return _shipped.emplace(path, *file).first->second;
    }
    return {};
}

std::optional<Path> FileUtils::require(std::string_view path) {
    auto file = find(path);
    if (!file && _reported.emplace(path).second) log::error("Missing resource: {}", path);
    return file;
}

std::optional<std::string> FileUtils::read(std::string_view path) {
    const auto file = find(path);
    return file ? readFile(*file) : std::nullopt;
}

Json FileUtils::readJson(std::string_view path) {
    const auto content = read(path);
    if (!content) return {};
    auto json = Json::parse(*content);
    if (!json) log::warn("{} is not JSON", path);
    return std::move(json).value_or(Json{});
}

}  // namespace qx
