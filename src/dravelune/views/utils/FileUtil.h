// The card game's own per-user key store, for one-time hints and daily marks. Every change is saved at once.
#pragma once

#include "base/Singleton.h"
#include "host/Config.h"

namespace qx::game {

class FileUtil {
public:
    static constexpr const char* FILE_NAME = "draveluneCfg.ini";

    int getIntValue(std::string_view key, int fallback = 0);
    std::string getStringValue(std::string_view key, std::string_view fallback = {});
    bool getBoolValue(std::string_view key, bool fallback = false);
    double getFloatValue(std::string_view key, double fallback = 0);

    void setIntValue(std::string_view key, int value);
    void setStringValue(std::string_view key, std::string value);
    void setBoolValue(std::string_view key, bool value);
    void setFloatValue(std::string_view key, double value);
    void save();

private:
    // Bound, on first use, to the folder of the user logged in at that moment.
    Config& store();

    std::optional<Config> _store;
};

// Lives for one launch of the card game.
inline Singleton<FileUtil> theFileUtil;

}  // namespace qx::game
