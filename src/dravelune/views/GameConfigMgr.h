// The card game's fixed data, loaded once a launch, and the one setting of the player's that it keeps.
// Texts, equipment, props, limited-recharge offers, quests, room thresholds and quick chat live under dravelune/config.
#pragma once

#include "base/Json.h"
#include "base/Singleton.h"
#include "host/Codes.h"
#include "host/Config.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::game {

struct ThemeRow {
    std::string csb;           // drawn behind the table
    std::array<int, 3> rgb{};  // of the base-score, mode and room-type labels
    int id = 0;
    int source = 0;
};

struct CardFrameRow {
    std::string handFrame;
    std::string outFrame;
};

struct PropCfgItem {
    int id = 0;
    std::string name;
    std::string iconPath;
    std::string soundPath;
    std::string imgPath;
    std::string aniPath;
    std::string explain;  // the charm label, in the charm digits' font
    std::int64_t price = 0;
    int holdCount = 0;  // the user's count, which the views fill in
};

// A grab-first incense burner, with its skeletal animation placed for each seat, seat 1 first.
struct BurnerRow {
    PropCfgItem item;
    std::string aniName;
    bool isSpine = false;
    std::string animation;
    std::array<double, 4> angle{};
    std::array<double, 4> scale{};
};

struct RecommendQuest {
    int id = 0;
    std::string text;  // takes the count still to go
};

enum class PropGroup { Interactive, Aristocrat, Tools };

// The offers of the limited-recharge prompt.
enum class RechargeOffer { Bankrupt, One, Three, Six, Twelve, Thirty };

class GameConfigMgr {
public:
    static constexpr int DEFAULT_SORT_TYPE = 1;

    // The host's platform and version choose the offer ids.
    GameConfigMgr(Platform platform = Platform::Android, std::string_view hostVersion = {});

    const Json& getStrCfg() const { return _strings; }
    const Json& getEquipCfg() const { return _equipment; }
    const Json& getGameLimitRechargeCfg() const { return _recharge; }
    const Json& getPropCfg() const { return _propsTable; }
    const Json& getRoomCfg() const { return _rooms; }
    const Json& getTaskCfg() const { return _tasks; }
    const Json& getChatCfg() const { return _chat; }

    // Texts: empty for a key or a code that the table lacks. A list is counted from 1.
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, int code) const;
    std::string text(std::string_view key, std::string_view name) const;
    std::vector<std::string> texts(std::string_view key) const;
    // Puts the room's currency word in place of "$ScoreType$" in every text; another room's call puts its own.
    void matchGameString(ScoreType roomScoreType);

    std::optional<ThemeRow> theme(int itemId) const;
    std::optional<std::string> headFrame(int itemId) const;
    std::optional<CardFrameRow> cardFrame(int itemId) const;

    std::vector<PropCfgItem>& props(PropGroup group) { return _props[static_cast<int>(group)]; }
    const BurnerRow* burner(int itemId) const;

    std::vector<RecommendQuest> recommendQuests() const;
    std::vector<int> lotteryQuests() const;

    int offerId(RechargeOffer offer) const { return _offers[static_cast<int>(offer)]; }
    // By the user's pay-level label, else by the room mode code, else the bankrupt offer.
    int limitRechargeId(std::optional<std::string_view> payLevelLabel, int roomModeCode) const;

    // The player's settings, in the lobby's per-user config.ini under "dravelune.".
    void loadUserConfig();
    std::optional<int> getUserCfg(std::string_view key) const;
    void setUserCfg(std::string_view key, int value);
    // Does nothing before loadUserConfig.
    void saveUserConfig();

private:
    Json _rawStrings;  // as the data file gives them, with the score mark
    Json _strings;
    Json _equipment;
    Json _recharge;
    Json _propsTable;
    Json _rooms;
    Json _tasks;
    Json _chat;
    std::array<std::vector<PropCfgItem>, 3> _props;
    std::map<int, BurnerRow> _burners;
    std::array<int, 6> _offers{};
    std::optional<Config> _userFile;
    std::map<std::string, int, std::less<>> _userSettings;
};

inline Singleton<GameConfigMgr> theGameConfigMgr;

}  // namespace qx::game
