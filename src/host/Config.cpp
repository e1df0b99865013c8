#include "host/Config.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "host/MessageBoxLayer.h"

namespace qx {

namespace {

// "Hall.LastLoginDate" is the key LastLoginDate of the section [Hall]; a key without a dot has no section.
std::pair<std::string_view, std::string_view> splitKey(std::string_view key) {
    const auto dot = key.find('.');
    if (dot == key.npos) return {{}, key};
    return {key.substr(0, dot), key.substr(dot + 1)};
}

std::shared_ptr<IniFile> readContent(const Path& file) {
    return std::make_shared<IniFile>(IniFile::parse(readFile(file).value_or("")));
}

constexpr double TELL_EVERY = 0.5;

}  // namespace

void ConfigFiles::tellUnsaved(const Path& file) {
    if (std::exchange(_toldUnsaved, true)) return;
    const std::string text =
        format("设置无法保存：文件{}无法写入，本次更改的设置在退出后会丢失。请检查该文件及所在的文件夹。", file.string());
    // The empty scene of the start is replaced before anyone sees it.
    _tellingTimer = theLoop->every(&_telling, TELL_EVERY, [this, text, file] {
        if (!theDirector->nextScene() && theDirector->runningScene()->name().empty()) return;
        theLoop->cancel(_tellingTimer);
        log::warn("the player is told that {} cannot be written", file.string());
        MessageBoxLayer::show(text);
    });
}

std::shared_ptr<IniFile> ConfigFiles::open(const Path& file) {
    const Path key = file.lexically_normal();
    if (auto content = _open[key].lock()) return content;
    auto content = readContent(key);
    _open[key] = content;
    std::erase_if(_open, [](const auto& entry) { return entry.second.expired(); });
    return content;
}

void Config::SetSource(const Path& file) {
    _file = file;
    _content = theConfigFiles ? theConfigFiles->open(file) : readContent(file);
}

void Config::LoadText(std::string_view text) {
    _file.clear();
    _content = std::make_shared<IniFile>(IniFile::parse(text));
}

bool Config::Save() const {
    if (_file.empty()) return false;
    if (writeFile(_file, _content->dump())) return true;
    log::warn("cannot save the settings file {}", _file.string());
    if (theConfigFiles) theConfigFiles->tellUnsaved(_file);
    return false;
}

std::optional<std::string> Config::find(std::string_view key) const {
    const auto [section, name] = splitKey(key);
    return _content->get(section, name);
}

std::string Config::GetStringDefault(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

int Config::GetIntDefault(std::string_view key, int fallback) const {
    const auto value = find(key);
    return value ? text::toInt(*value).value_or(fallback) : fallback;
}

std::int64_t Config::GetInt64Default(std::string_view key, std::int64_t fallback) const {
    const auto value = find(key);
    return value ? text::toInt64(*value).value_or(fallback) : fallback;
}

bool Config::GetBoolDefault(std::string_view key, bool fallback) const {
    const auto value = find(key);
    return value ? text::toBool(*value).value_or(fallback) : fallback;
}

double Config::GetFloatDefault(std::string_view key, double fallback) const {
    const auto value = find(key);
    return value ? text::toDouble(*value).value_or(fallback) : fallback;
}

void Config::SetString(std::string_view key, std::string value) {
    const auto [section, name] = splitKey(key);
    _content->set(section, name, std::move(value));
}

void Config::SetInt(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

void Config::SetBool(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }

void Config::SetFloat(std::string_view key, double value) { SetString(key, format("{}", value)); }

}  // namespace qx
