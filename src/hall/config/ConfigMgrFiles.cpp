// The configuration's packaged data files, and the filters that keep what is meant for the app's channel.
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameClientLibFiles.h"
#include "hall/config/QxAppHelper.h"
#include "host/ObjectMgr.h"
#include "host/channel/SharePlugin.h"

namespace qx {

// Holds the decoded contents of the data files, each member filled by the getter that first needs
// it. An empty optional means not read yet, while a filled one holding an empty list means the
// file was read and gave nothing, so it is not read again. The getters return references into this
// object, which are valid only as long as it lives.
struct ConfigMgr::Files {
    std::map<std::string, Json, std::less<>> decoded;  // by path
    std::map<PluginType, std::optional<std::vector<PluginListEntry>>> plugins;
    std::optional<std::vector<PopItem>> popups;
    std::optional<ShareInfo> shareInfo;
    std::optional<std::vector<AwardEntry>> awards;
    std::optional<std::vector<PrizeEntry>> prizes;
    std::optional<std::vector<PropGuideEntry>> propGuides;
    std::optional<std::map<int, DressUpEntry>> dressUps;
    std::optional<RoomRecommendTable> roomRecommend;
    std::optional<std::vector<int>> contactQuests;
    std::optional<std::vector<HonoraryTitleLevel>> titles;
    // The outer optional tells whether the file has been read, the inner one whether it holds an
    // activity for this channel.
    std::optional<std::optional<ExtraActivity>> extraActivity;
    std::optional<RechargeList> wealth, happyBeans, vc, packs, happyBeanPacks, brokeWealth, brokeHappyBeans;
    std::optional<std::vector<PayGiveExEntry>> payGiveEx;
    std::optional<std::vector<std::string>> blackPayChannels;
    std::optional<std::vector<Json>> approaches, activities;

    // Serves the files that are handed out undecoded. References stay valid while further files
    // are added because a std::map does not move its nodes. A missing file is stored as an empty
    // object, so its warning is logged once and not at every call.
    const Json& whole(const char* path) {
        auto file = decoded.find(path);
        if (file == decoded.end()) file = decoded.emplace(path, GameClientLibFiles::readJsonToTable(path)).first;
        return file->second;
    }
};

namespace {

// The order must follow the values of PluginType, since getPluginList uses the side as an index
// here.
constexpr const char* PLUGIN_LIST_NAMES[] = {"top", "bottom", "left", "right"};  // by PluginType
constexpr const char* DISCOUNT_PACK_FILE = "recharge/activity_recharge2.json";
constexpr const char* BROKE_RECHARGE_FILE = "recharge/brokeRecharge.json";
constexpr const char* GAME_LIMIT_RECHARGE_FILE = "recharge/gameLimitRecharge/gameLimitRecharge.json";

// Runs the loader only while the slot is empty and returns a reference to the slot itself.
// Whatever the loader consults, such as the channel, a setting or the current game, is therefore
// fixed at the first call.
template <class T, class Load>
const T& once(std::optional<T>& slot, Load load) {
    if (!slot) slot.emplace(load());
    return *slot;
}

Json read(std::string_view path) { return GameClientLibFiles::readJsonToTable(path); }

// A file that only some builds ship, in place of the usual one.
Json readOverride(std::string_view path) { return theFileUtils->isFileExist(path) ? read(path) : Json(); }

// Belongs to the process and not to a ConfigMgr, so registrations survive a new manager. Being a
// local static, the list is built at first use and can be filled from any start-up code.
std::vector<std::string>& pluginFiles() {
    static std::vector<std::string> files;
    return files;
}

// The sort is stable, so entries with equal keys keep the order in which they were read.
template <class T, class Key>
std::vector<T> sortedBy(std::vector<T> entries, Key key) {
    std::ranges::stable_sort(entries, {}, key);
    return entries;
}

// Keeps the entries as raw JSON. The key is compared as a double, so a sortId of 1.5 falls between
// 1 and 2.
std::vector<Json> bySortId(const Json& list) {
    return sortedBy(list.items(), [](const Json& entry) { return entry["sortId"].asDouble(); });
}

// An object whose keys are ids written as text.
template <class Decode>
auto byId(const Json& object, Decode decode) {
    // The call inside decltype is not executed; it only gives the type that the decoder returns.
    std::map<int, decltype(decode(object))> entries;
    for (const auto& [key, value] : object.members()) {
        // A key that is not a number is skipped without a warning. If two keys give the same id,
        // the later one replaces the earlier.
        if (const auto id = text::toInt(key)) entries[*id] = decode(value);
    }
    return entries;
}

const std::string& appChannel() { return theQxAppHelper->getAppChannel(); }

// The module's name is the prefix followed by the trigger number, so a hideTrigger of 3 with the
// adverts' prefix asks hallAds.src.hide.hideAds3. Despite the naming, true means that the entry is
// kept. An entry whose module is not registered gets false and is dropped.
bool askHideModule(std::string_view namePrefix, const Json& entry) {
    const auto* module = theModules->find<HideModule>(format("{}{}", namePrefix, entry["hideTrigger"].asInt()));
    return module && (*module)(entry);
}

// Unlike a package, an activity or advert is shown only where it says so.
bool isOffered(const Json& entry, bool keptByHideModule) {
    // A hideTrigger replaces the channel test altogether: the channels of such an entry are not
    // looked at.
    return entry.has("hideTrigger") ? keptByHideModule : ChannelList::fromJson(entry["channels"]).matches(appChannel());
}

// An advert without a time range is shown at all times.
bool isInShowTime(const Json& advert) {
    const std::string window = advert["showTimeRange"].asString();
    return window.empty() || TimeRange(window).IsInRange(theClock->now());
}

RechargeList readPackages(std::string_view path, std::string_view list = "recharges") {
    return read(path)[list].map(RechargeItem::fromJson);
}

int decodeInt(const Json& json) { return json.asInt(); }

// The event is kept both as text and as the row looked up from it. Only a popType of 2 is minor;
// any other value, 0 included, counts as major.
PopItem decodePopItem(const Json& json) {
    const std::string event = json["event"].asString();
    return {.event = event,
            .row = popEventNamed(event),
            .popType = json["popType"].asInt() == 2 ? PopType::Minor : PopType::Major,
            .channel = json["channel"].asString(),
            .onlyGame = json["onlyGame"].asBool(),
            .isHolding = json["isHolding"].asBool(),
            .url = json["url"].asString(),
            .src = json["src"].asString(),
            .sortId = json["sortId"].asInt()};
}

// The side is not written in the entry; it follows from the list in which the entry stood.
PluginListEntry decodePlugin(const Json& json, PluginType side) {
    return {.pluginName = json["pluginName"].asString(),
            .pluginPositionId = json["pluginPositionId"].asInt(),
            .pluginScene = json["pluginScene"].asInt(),
            .store = json["store"].asBool(),
            .onlyGame = json["onlyGame"].asBool(),
            .pluginType = side};
}

// The values are given by position and must follow the field order of AwardEntry. Three flags
// stand in a row, so a swap would still compile.
AwardEntry decodeAward(const Json& json) {
    return {json["id"].asInt(), json["imagePath"].asString(), json["hot"].asBool(), json["isHappyBean"].asBool(),
            json["disable"].asBool()};
}

PrizeEntry decodePrize(const Json& json) {
    return {json["prizeId"].asInt(), json["img"].asString(), json["name"].asString()};
}

PropGuideEntry decodePropGuide(const Json& json) {
    return {json["propType"].asInt(), json["propId"].map(decodeInt), json["propUniqueId"].asString(),
            json["propInstruction"].asString(), json["scheme"].asString()};
}

// The pictures lie in a nested "res" object, while classid stands beside it.
DressUpEntry decodeDressUp(const Json& json) {
    const Json& res = json["res"];
    return {json["classid"].asInt(), res["csb"].asString(), res["plist"].asString(), res["normal"].asString()};
}

std::map<std::string, RoomRecommendRule> decodeRoomRules(const Json& game) {
    std::map<std::string, RoomRecommendRule> rules;
    for (const auto& [kind, rule] : game.members()) {
        // The last three values stay unset when toInt64 gives none, so readers can tell a missing
        // number from a 0. The two bounds are plain numbers.
        rules[kind] = {rule["minRequest"].asInt64(), rule["maxRequest"].asInt64(), rule["targetConvertNum"].toInt64(),
                       rule["baseScore"].toInt64(), rule["minScore"].toInt64()};
    }
    return rules;
}

HonoraryTitleLevel decodeTitle(const Json& json) {
    // The score is a pair, lowest first: [100, 199] gives a minScore of 100 and a maxScore of 199.
    // The first index is spelled as a size_t because a literal 0 can also be read as a null
    // pointer, and so as a text key.
    return {.level = json["level"].asInt(),
            .minScore = json["score"][std::size_t{0}].asInt64(),
            .maxScore = json["score"][1].asInt64(),
            .name = json["name"].asString(),
            .icon = json["icon"].asString(),
            .star = json["star"].asString()};
}

// Without a game the $GameName$ mark is replaced by nothing, so it does not reach the shared text.
// An empty imagePath means the app logo, and a picture that cannot be found keeps its relative
// path.
ShareInfo decodeShareInfo(const Json& json, const GameInfo* game) {
    const std::string given = json["imagePath"].asString();
    const std::string image = given.empty() ? APP_LOGO_IMAGE : given;
    return {.title = json["title"].asString(),
            .titleUrl = json["titleUrl"].asString(),
            .text = text::replaceAll(json["text"].asString(), "$GameName$", game ? game->GetName() : ""),
            .imagePath = theFileUtils->find(image).value_or(image),
            .site = json["site"].asString(),
            .siteUrl = json["siteUrl"].asString(),
            .url = json["url"].asString()};
}

// The first entry that fits the channel decides, so an "all" entry hides those after it. The match
// is by substring: an entry for "Mi" would fit the channel "XiaoMi". Entries without a channel are
// passed over.
std::optional<ExtraActivity> pickExtraActivity(const Json& entries) {
    for (const Json& entry : entries.items()) {
        const auto channel = entry["channel"].toString();
        if (!channel || (channel != "all" && !text::contains(appChannel(), *channel))) continue;
        // A fitting entry without a picture or an address ends the search with no activity; later
        // entries are not tried.
        if (!entry.has("imgPath") || !entry.has("url")) break;
        return ExtraActivity{entry["imgPath"].asString(), entry["url"].asString()};
    }
    return {};
}

}  // namespace

// Creates the store at first use, so a manager that is never asked for a file reads none.
ConfigMgr::Files& ConfigMgr::files() {
    if (!_files) _files = std::make_shared<Files>();
    return *_files;
}

// Joins the shipped rules with those of the registered plug-in files. On equal sortId the shipped
// ones come first, then the plug-ins' in the order of registration.
const std::vector<PopItem>& ConfigMgr::getPopupJson() {
    return once(files().popups, [] {
        auto rules = read("config/popup.json")["popups"].map(decodePopItem);
        for (const std::string& file : pluginFiles())
            std::ranges::move(read(file)["popups"].map(decodePopItem), std::back_inserter(rules));
        return sortedBy(rules, &PopItem::sortId);
    });
}

// The register functions run at every start of the application, and a process may start it more than once.
void ConfigMgr::addPluginFile(std::string path) {
    // Without this test a file registered twice would put its popups and buttons into the merged
    // lists twice. A path must be added before the first call of getPopupJson or getPluginList for
    // a side, because their results are kept.
    if (std::ranges::find(pluginFiles(), path) == pluginFiles().end()) pluginFiles().push_back(std::move(path));
}

// Each side has its own slot and loads separately, so the same files are read again for every side
// that is asked for.
const std::vector<PluginListEntry>& ConfigMgr::getPluginList(PluginType side) {
    return once(files().plugins[side], [&] {
        // An override names every button of the bars; the plug-ins' own files add to the shipped lists only.
        Json lists = readOverride("plugin/pluginlistEx.json");
        // An override that is missing, unreadable or an empty object leaves the shipped list in
        // force.
        const bool overridden = !lists.empty();
        if (!overridden) lists = read("plugin/pluginlist.json");
        const auto decode = [side](const Json& json) { return decodePlugin(json, side); };
        auto entries = lists[PLUGIN_LIST_NAMES[side]].map(decode);
        // Both arms of the choice must have one type, so the loop walks a copy of the registered
        // paths, or an empty vector under an override.
        for (const std::string& file : overridden ? std::vector<std::string>() : pluginFiles())
            std::ranges::move(read(file)[PLUGIN_LIST_NAMES[side]].map(decode), std::back_inserter(entries));
        // While the store examines the app, only the buttons marked for the store remain,
        // whichever file they came from. The filter runs before the result is kept, so a later
        // change of the setting does not alter a loaded side.
        if (GetBoolConfig(CONFIG_BOOL_STORE_EXAMINE)) std::erase_if(entries, std::not_fn(&PluginListEntry::store));
        return sortedBy(entries, &PluginListEntry::pluginPositionId);
    });
}

// The game's name is written into the text at the first call and stays there for the life of the
// store.
const ShareInfo& ConfigMgr::getShareInfo() {
    return once(files().shareInfo,
                [this] { return decodeShareInfo(read("config/ShareInfo.json"), theObjectMgr->GetGame(GetGameId())); });
}

const std::vector<AwardEntry>& ConfigMgr::getAwardJson() {
    return once(files().awards, [] { return read("award/award.json")["awards"].map(decodeAward); });
}

const std::vector<PrizeEntry>& ConfigMgr::getPrizeJson() {
    return once(files().prizes, [] { return read("prize/prizes.json")["prizes"].map(decodePrize); });
}

const std::vector<PropGuideEntry>& ConfigMgr::getPropGuideJson() {
    return once(files().propGuides, [] { return read("config/propGuide.json")["prop"].map(decodePropGuide); });
}

const std::map<int, DressUpEntry>& ConfigMgr::getDressUpJson() {
    return once(files().dressUps, [] { return byId(read("items/dressUp.json")["dressUp"], decodeDressUp); });
}

const RoomRecommendTable& ConfigMgr::getRoomReconmendJson() {
    return once(files().roomRecommend, [] { return byId(read("config/roomRecommend.json"), decodeRoomRules); });
}

const std::vector<int>& ConfigMgr::getNewContactJson() {
    return once(files().contactQuests,
                [] { return read("plugin/qxPluginNewContact/newContactTask.json")["QuestId"].map(decodeInt); });
}

const std::vector<HonoraryTitleLevel>& ConfigMgr::getHonoraryTitleJson() {
    return once(files().titles, [] {
        std::vector<HonoraryTitleLevel> levels;
        // The file is held in a variable for the whole loop, since the items are references into
        // it and a temporary could be gone before the first pass.
        for (const Json file = read("honoraryTitle/levelCfg.json"); const Json& level : file["levels"].items()) {
            // An entry without a level is left out; decoding it would place it at the front as a
            // level of its own.
            if (level.has("level")) levels.push_back(decodeTitle(level));
        }
        return sortedBy(levels, &HonoraryTitleLevel::level);
    });
}

// The answer that there is no activity is kept as well, so the file is not searched again.
const std::optional<ExtraActivity>& ConfigMgr::getExtraActivityJson() {
    return once(files().extraActivity, [] {
        return pickExtraActivity(read("images/addin/hall/extra_activity/extra_activity.json")["extraActivity"]);
    });
}

int ConfigMgr::getFaceJson() { return files().whole("config/face.json")["face"].asInt(); }

const RechargeList& ConfigMgr::getRechargeJson() {
    return once(files().wealth, [] {
        return readPackages(theQxAppHelper->isAppChannel(AppChannel::XiaoMi) ? "recharge/newRechargeEx.json"
                                                                             : "recharge/newRecharge.json");
    });
}

const RechargeList& ConfigMgr::getRechargeHappyBeansJson() {
    return once(files().happyBeans, [] {
        return readPackages(theQxAppHelper->isAppChannel(AppChannel::XiaoMi) ? "recharge/happyBeansJsonEx.json"
                                                                             : "recharge/happyBeansJson.json");
    });
}

// Release and Zuzez always use the shipped list. Other channels use vcEx.json if it holds any
// package and fall back to vc.json if not. This choice comes before the channel filter, so an
// override whose packages are all for other channels gives an empty list and not the shipped one.
const RechargeList& ConfigMgr::getVCJson() {
    return once(files().vc, [this] {
        const bool isOwnChannel =
            theQxAppHelper->isAppChannel(AppChannel::Release) || theQxAppHelper->isAppChannel(AppChannel::Zuzez);
        const Json forStores = isOwnChannel ? Json() : readOverride("recharge/vcEx.json");
        const RechargeList packages = forStores["recharges"].map(RechargeItem::fromJson);
        return getChannelRecharge(packages.empty() ? readPackages("recharge/vc.json") : packages);
    });
}

const RechargeList& ConfigMgr::getActivityRechargeJson() {
    return once(files().packs,
                [] { return sortedBy(readPackages(DISCOUNT_PACK_FILE, "acRecharge"), &RechargeItem::sortId); });
}

// One file holds both lists, each with its own slot, so asking for both reads the file twice.
const RechargeList& ConfigMgr::getBrokeRechargeJson(bool happyBeans) {
    if (happyBeans)
        return once(files().brokeHappyBeans, [] { return readPackages(BROKE_RECHARGE_FILE, "hbRecharges"); });
    return once(files().brokeWealth, [] { return readPackages(BROKE_RECHARGE_FILE, "recharges"); });
}

// Reads the file at every call and returns a copy, so the result does not depend on the store. An
// offer is known by its id or its mallId: with 12, the first entry in file order that carries 12
// in either field wins.
std::optional<RechargeItem> ConfigMgr::getGameLimitRecharge(bool happyBeans, int offerId) {
    const Json offers = read(GAME_LIMIT_RECHARGE_FILE);
    for (const Json& entry : offers[happyBeans ? "rechargeHB" : "recharge"].items()) {
        if (entry["id"].asInt() == offerId || entry["mallId"].asInt() == offerId) return RechargeItem::fromJson(entry);
    }
    return {};
}

const RechargeList& ConfigMgr::getActivityHappyBeanRechargeJson() {
    return once(files().happyBeanPacks,
                [] { return sortedBy(readPackages(DISCOUNT_PACK_FILE, "acHBRecharge"), &RechargeItem::sortId); });
}

const std::vector<PayGiveExEntry>& ConfigMgr::getPayGiveExJson() {
    return once(files().payGiveEx,
                [] { return read("recharge/payGiveEx.json")["recharges"].map(PayGiveExEntry::fromJson); });
}

const std::vector<std::string>& ConfigMgr::getBlackPayChannelJson() {
    return once(files().blackPayChannels, [] {
        const Json file = read("recharge/black_pay_channel.json");
        return file["BlackPayChannel"].map([](const Json& name) { return name.asString(); });
    });
}

// Picks the cheapest package that covers the amount, or the dearest one if none does. With
// packages of 60 for 6, 300 for 30 and 980 for 98, an amount of 200 gives the one for 30 and 2000
// gives the one for 98. The result is null only when the list is empty, and otherwise points into
// the kept list.
const RechargeItem* ConfigMgr::getClosestVCRecharge(std::int64_t amount) {
    const RechargeItem* cheapestCovering = nullptr;
    const RechargeItem* dearest = nullptr;
    for (const RechargeItem& package : getVCJson()) {
        // The comparison is strict, so of two packages at the same price the earlier one stays.
        const bool isCheaper = !cheapestCovering || package.price < cheapestCovering->price;
        if (package.vcAmount() >= amount && isCheaper) cheapestCovering = &package;
        if (!dearest || package.price > dearest->price) dearest = &package;
    }
    return cheapestCovering ? cheapestCovering : dearest;
}

// A package that names no channels is kept for everyone, the opposite of the rule for activities
// and adverts in isOffered. The list is taken by value, so the caller's own stays whole.
RechargeList ConfigMgr::getChannelRecharge(RechargeList packages) const {
    std::erase_if(packages, [](const RechargeItem& package) {
        return package.channels.isGiven && !package.channels.matches(appChannel());
    });
    return packages;
}

const Json& ConfigMgr::getSignInJson() { return files().whole("signin/signin.json"); }

// The reference leads into the kept document, so the whole file stays in memory for this one
// member.
const Json& ConfigMgr::getDiamondJson() { return files().whole("recharge/newDiamond.json")["diamonds"]; }

const Json& ConfigMgr::getFirstRechargeJson() { return files().whole("recharge/first_recharge.json"); }

const Json& ConfigMgr::getLotteryJson() { return files().whole("lottery/lottery.json"); }

const Json& ConfigMgr::getCollectionLotteryJson() { return files().whole("lottery/collection_lottery.json"); }

const Json& ConfigMgr::getGeographyJson() { return files().whole("config/Geography.json")["Countries"]; }

const std::vector<Json>& ConfigMgr::getApproachJson() {
    return once(files().approaches, [] { return bySortId(read("lottery/approach.json")["approaches"]); });
}

// The hide modules are asked once, at the first call, and their answers stay in force for the kept
// list.
const std::vector<Json>& ConfigMgr::getActivityJson() {
    return once(files().activities, [this] {
        auto activities = bySortId(read("plugin/qxPluginActivity/res/activities.json")["activities"]);
        std::erase_if(activities, [this](const Json& entry) { return !isOffered(entry, getActOtherHide(entry)); });
        return activities;
    });
}

// Unlike the activities, the adverts are read and filtered at every call and returned by value,
// because the show time depends on the clock and a kept list would go stale.
std::vector<Json> ConfigMgr::getAdsJson() const {
    auto adverts = bySortId(read("hallAds/ads.json")["ads"]);
    std::erase_if(adverts, [this](const Json& entry) {
        return !isOffered(entry, getAdsOtherHide(entry)) || !isInShowTime(entry);
    });
    return adverts;
}

// Without a trigger this gives false, which isOffered ignores in favour of the channel test.
bool ConfigMgr::getActOtherHide(const Json& entry) const {
    return entry.has("hideTrigger") && askHideModule("activities.uibehave_3.src.hide.hideAct", entry);
}

bool ConfigMgr::getAdsOtherHide(const Json& entry) const {
    return entry.has("hideTrigger") && askHideModule("hallAds.src.hide.hideAds", entry);
}

}  // namespace qx
