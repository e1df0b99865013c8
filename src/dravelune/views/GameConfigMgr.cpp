/*
 * Answers lookups on the card game's JSON tables and keeps the player's saved settings. The
 * constructor loads the tables and turns props, burners and offers into typed values, while the
 * other lookups read the JSON when they are called. matchGameString rebuilds the texts from an
 * untouched copy, so texts read before its first call still carry the currency mark. Settings take
 * a path of their own: loadUserConfig reads them into memory, setUserCfg changes them there, and
 * saveUserConfig writes them back.
 */
#include "dravelune/views/GameConfigMgr.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/config/Helpers.h"
#include "host/ConfigStore.h"

namespace qx::game {

namespace {

constexpr const char* CONFIG_FOLDER = "dravelune/config/";
constexpr const char* USER_FILE = "config.ini";
constexpr const char* USER_PREFIX = "dravelune.";
constexpr const char* SORT_TYPE = "SortType";
constexpr const char* CURRENCY_MARK = "$ScoreType$";
// From this host version on, the store sells the third set of offers.
constexpr const char* NEW_OFFERS_VERSION = "3.6.0";

// The order matches the enum RechargeOffer, whose values offerId uses as indexes into _offers: "6"
// stands at 3, as Six does. A new offer needs its place in both, and a larger _offers.
constexpr std::array<const char*, 6> OFFER_KEYS{"bankrupt", "1", "3", "6", "12", "30"};

Json load(std::string_view name) {
    Json table =
        theFileUtils ? theFileUtils->readJson(std::string(CONFIG_FOLDER) + std::string(name) + ".json") : Json();
    // A missing table is only logged. The manager is still built, and lookups in that table find
    // nothing.
    if (!table.isObject()) log::error("the game's table {} is missing", name);
    return table;
}

PropCfgItem propOf(const Json& row) {
    return {.id = row["id"].asInt(),
            .name = row["name"].asString(),
            .iconPath = row["iconPath"].asString(),
            .soundPath = row["soundPath"].asString(),
            .imgPath = row["imgPath"].asString(),
            .aniPath = row["aniPath"].asString(),
            .explain = row["explain"].asString(),
            .price = row["price"].asInt64(),
            .holdCount = row["holdCount"].asInt()};
}

template <std::size_t N>
std::array<double, N> numbers(const Json& list) {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = list[i].asDouble();
    return values;
}

// Every text of the table, however deep, with the mark replaced.
Json replaced(const Json& value, std::string_view word) {
    // Only string values change; keys, numbers and flags come back as they were.
    if (value.isString()) return Json(text::replaceAll(value.asString(), CURRENCY_MARK, word));
    if (value.isArray()) {
        Json list = Json::array();
        for (const Json& item : value.items()) list.push(replaced(item, word));
        return list;
    }
    if (!value.isObject()) return value;
    Json table = Json::object();
    for (const auto& [key, member] : value.members()) table.set(key, replaced(member, word));
    return table;
}

}  // namespace

// _strings copies _rawStrings, so _rawStrings must stay declared ahead of it in the class: members
// are initialised in the order of their declaration.
GameConfigMgr::GameConfigMgr(Platform platform, std::string_view hostVersion)
    : _rawStrings(load("StringConfig")), _strings(_rawStrings), _equipment(load("EquipConfig")),
      _recharge(load("GameLimitRechargeConfig")), _propsTable(load("PropConfig")), _rooms(load("RoomConfig")),
      _tasks(load("TaskConfig")), _chat(load("ChatConfig")) {
    // Groups "0" to "2" follow the order of PropGroup. Group "3" holds the burners, which carry
    // more fields and are stored by the id inside the row, so a later row with the same id
    // replaces the earlier one.
    for (int group = 0; group < 3; ++group) _props[group] = _propsTable[std::to_string(group)].map(propOf);
    for (const auto& [id, row] : _propsTable["3"].members())
        _burners[row["id"].asInt()] = {propOf(row),
                                       row["aniName"].asString(),
                                       row["isSpine"].asBool(),
                                       row["animation"].asString(),
                                       numbers<4>(row["angle"]),
                                       numbers<4>(row["scale"])};

    const bool newOffers = !hostVersion.empty() && compareVersion(NEW_OFFERS_VERSION, hostVersion);
    // The new offers are tested before the platform, so a host that has them uses the same set on
    // iOS too. An empty version falls through to the platform's set.
    const Json& offers = _recharge[newOffers ? "host3.6" : platform == Platform::Ios ? "ios" : "default"];
    for (std::size_t i = 0; i < OFFER_KEYS.size(); ++i) _offers[i] = offers[OFFER_KEYS[i]].asInt();
}

std::string GameConfigMgr::text(std::string_view key) const { return _strings[key].asString(); }

std::string GameConfigMgr::text(std::string_view key, int code) const {
    const Json& table = _strings[key];
    // Code 3 reads index 2 of a list. The test keeps 0 and negative codes from wrapping round to a
    // huge index. In a table that is not a list, the code itself is the key, "3".
    if (table.isArray()) return code >= 1 ? table[static_cast<std::size_t>(code - 1)].asString() : std::string();
    return table[std::to_string(code)].asString();
}

std::string GameConfigMgr::text(std::string_view key, std::string_view name) const {
    return _strings[key][name].asString();
}

std::vector<std::string> GameConfigMgr::texts(std::string_view key) const {
    return _strings[key].map([](const Json& item) { return item.asString(); });
}

void GameConfigMgr::matchGameString(ScoreType roomScoreType) {
    const std::string word = _rawStrings[roomScoreType == ScoreType::WEALTH ? "WEALTH" : "SCORE"].asString();
    // Starts from the raw texts each time: once a word has replaced the mark, _strings has no mark
    // left for the next room's word.
    _strings = replaced(_rawStrings, word);
}

std::optional<ThemeRow> GameConfigMgr::theme(int itemId) const {
    const Json& row = _equipment["23001"][std::to_string(itemId)];
    // A row that is not an object gives an empty result, so that a caller can tell an unknown item
    // from a row of empty values.
    if (!row.isObject()) return {};
    const Json& rgb = row["rgb"];
    return ThemeRow{row["csb"].asString(),
                    {rgb["r"].asInt(), rgb["g"].asInt(), rgb["b"].asInt()},
                    row["id"].asInt(),
                    row["source"].asInt()};
}

std::optional<std::string> GameConfigMgr::headFrame(int itemId) const {
    return _equipment["23002"][std::to_string(itemId)].toString();
}

std::optional<CardFrameRow> GameConfigMgr::cardFrame(int itemId) const {
    const Json& row = _equipment["23003"][std::to_string(itemId)];
    if (!row.isObject()) return {};
    return CardFrameRow{row["HANDFRAME"].asString(), row["OUTFRAME"].asString()};
}

const BurnerRow* GameConfigMgr::burner(int itemId) const {
    const auto found = _burners.find(itemId);
    // The pointer leads into _burners, which is filled only in the constructor, so it holds for as
    // long as this manager lives.
    return found == _burners.end() ? nullptr : &found->second;
}

std::vector<RecommendQuest> GameConfigMgr::recommendQuests() const {
    return _tasks["Recommend"].map([](const Json& row) {
        return RecommendQuest{row["id"].asInt(), row["text"].asString()};
    });
}

std::vector<int> GameConfigMgr::lotteryQuests() const {
    return _tasks["Lottery"].map([](const Json& row) { return row["id"].asInt(); });
}

int GameConfigMgr::limitRechargeId(std::optional<std::string_view> payLevelLabel, int roomModeCode) const {
    // Turns an offer key from the table into that offer's id: "12" is found at index 4 and gives
    // _offers[4]. A key outside OFFER_KEYS gives nothing, which lets the next rule decide.
    const auto offerOf = [this](const Json& key) -> std::optional<int> {
        const auto at = std::ranges::find(OFFER_KEYS, key.asString());
        if (at == OFFER_KEYS.end()) return {};
        return _offers[static_cast<std::size_t>(at - OFFER_KEYS.begin())];
    };
    std::optional<int> offer;
    // A label that is no number, or whose entry names no known offer, leaves offer empty, and the
    // room mode code is tried next.
    if (payLevelLabel)
        if (const auto label = text::toInt(*payLevelLabel))
            offer = offerOf(_recharge["LabelRecharge"][std::to_string(*label)]);
    if (!offer) offer = offerOf(_recharge["RoomRecharge"][std::to_string(roomModeCode)]["offer"]);
    return offer.value_or(offerId(RechargeOffer::Bankrupt));
}

void GameConfigMgr::loadUserConfig() {
    if (!_userFile) _userFile.emplace();
    // The folder and the file name are joined without a separator, so the folder must end in one.
    // Without a config store the path is the bare file name.
    const std::string path = (theConfigStore ? theConfigStore->GetCurrentUserDir() : std::string()) + USER_FILE;
    log::info("configPath------------>{}", path);
    _userFile->SetSource(path);
    // Replaces the whole map, so values set but not saved are dropped. SortType is the one key
    // read here; another setting that is to be read back needs its own entry.
    _userSettings = {{SORT_TYPE, _userFile->GetIntDefault(format("{}{}", USER_PREFIX, SORT_TYPE), DEFAULT_SORT_TYPE)}};
}

std::optional<int> GameConfigMgr::getUserCfg(std::string_view key) const {
    const auto found = _userSettings.find(key);
    return found == _userSettings.end() ? std::nullopt : std::optional(found->second);
}

void GameConfigMgr::setUserCfg(std::string_view key, int value) {
    // Changes memory only; the file keeps the old value until saveUserConfig.
    _userSettings.insert_or_assign(std::string(key), value);
}

void GameConfigMgr::saveUserConfig() {
    if (!_userFile) return;
    for (const auto& [key, value] : _userSettings) _userFile->SetInt(USER_PREFIX + key, value);
    if (!_userFile->Save()) log::warn("the game's settings could not be saved");
}

}  // namespace qx::game
