#include "base/Files.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qx {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const Path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return {};
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeFile(const Path& file, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const std::string draft = file.string() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool written = descriptor >= 0;
    if (written) {
        written = ::write(descriptor, content.data(), content.size()) == std::ssize(content);
        written = ::close(descriptor) == 0 && written;
    }
    if (written && ::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    log::warn("Cannot write {}", file.string());
    return false;
}

std::error_code makePrivateFolder(const Path& folder) {
    ::umask(S_IRWXG | S_IRWXO);
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) return failed;
    constexpr auto FOLDER = fs::perms::owner_all;
    constexpr auto FILE = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder, FOLDER, failed);
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed)) {
        std::error_code ignored;
        if (entry->is_symlink(ignored)) continue;
        fs::permissions(entry->path(), entry->is_directory(ignored) ? FOLDER : FILE, ignored);
    }
    return {};
}

bool isPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

Paths::Paths(Path dataFolder) : data(std::move(dataFolder)) {
    const Path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    resourceRoots = {build / "data", build / "res", build / "plugins"};
}

std::optional<Path> Paths::findResource(std::string_view relative) const {
    std::error_code ignored;
    for (const Path& root : resourceRoots)
        if (Path file = root / relative; fs::exists(file, ignored)) return file;
    return {};
}

std::optional<std::string> Paths::readResource(std::string_view relative) const {
    const auto file = findResource(relative);
    return file ? readFile(*file) : std::nullopt;
}

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "dravelune-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace qx
