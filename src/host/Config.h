// An INI store whose keys are written "Section.Key". All objects on one file share one content, so that no
// writer loses another's keys.
#pragma once

#include "base/Files.h"
#include "base/IniFile.h"
#include "base/Loop.h"
#include "base/Owner.h"

namespace qx {

class Config {
public:
    Config() = default;
    explicit Config(const Path& file) { SetSource(file); }

    // A missing file reads as empty.
    void SetSource(const Path& file);
    // A store without a file.
    void LoadText(std::string_view text);
    bool Save() const;

    bool has(std::string_view key) const { return find(key).has_value(); }
    std::string GetStringDefault(std::string_view key, std::string_view fallback = {}) const;
    int GetIntDefault(std::string_view key, int fallback = 0) const;
    std::int64_t GetInt64Default(std::string_view key, std::int64_t fallback = 0) const;
    bool GetBoolDefault(std::string_view key, bool fallback = false) const;
    double GetFloatDefault(std::string_view key, double fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetBool(std::string_view key, bool value);
    void SetFloat(std::string_view key, double value);

private:
    std::optional<std::string> find(std::string_view key) const;

    Path _file;
    std::shared_ptr<IniFile> _content = std::make_shared<IniFile>();
};

// The contents of the files that stores stand on.
class ConfigFiles {
public:
    std::shared_ptr<IniFile> open(const Path& file);
    // Tells the player, once in a run, that a file of his settings cannot be written, as soon as a screen of the
    // program is there to show it on.
    void tellUnsaved(const Path& file);

private:
    std::map<Path, std::weak_ptr<IniFile>> _open;
    bool _toldUnsaved = false;
    Owner _telling;
    TimerId _tellingTimer{};
};

inline Singleton<ConfigFiles> theConfigFiles;

}  // namespace qx
