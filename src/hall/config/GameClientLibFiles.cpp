/*
 * Reads packaged files and parses them as JSON or XML. A file that is missing, empty or malformed
 * is logged and yields an empty document, so callers need no error path.
 */
#include "hall/config/GameClientLibFiles.h"

#include "base/Log.h"
#include "engine/FileUtils.h"

namespace qx {

namespace {

std::optional<std::string> readPackaged(std::string_view path) {
    auto content = theFileUtils->read(path);
    // An empty file counts as unreadable, so it does not reach the parsers.
    if (content && !content->empty()) return content;
    log::warn("{} open field", theFileUtils->find(path).value_or(path).string());
    return {};
}

}  // namespace

Json GameClientLibFiles::readJsonToTable(std::string_view path) {
    const auto content = readPackaged(path);
    // An unread file gets an object here, so it is not also reported as bad JSON.
    auto json = content ? Json::parse(*content) : std::optional(Json::object());
    if (!json) log::warn("{} is not JSON", path);
    return std::move(json).value_or(Json::object());
}

Xml GameClientLibFiles::loadXml(std::string_view path) {
    const auto content = readPackaged(path);
    auto xml = content ? Xml::parse(*content) : Xml();
    if (!xml) log::warn("xml load err: {}", path);
    return std::move(xml).value_or(Xml());
}

}  // namespace qx
