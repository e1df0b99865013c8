/*
 * Reads a quest from one of two sources through the same getters and turns its rewards into names,
 * counts and icons. _isHost decides the source: a weakly held host object, which may vanish at any
 * time, or a record of the item's own parsed from JSON. Once the host object is gone, its getters
 * answer 0, false or empty text, except for the id, and changes to it are dropped. Rewards of both
 * sources become PackageItem entries first, so that RewardConf handles a single form.
 */
#include "dravelune/views/task/QuestItem.h"

#include "engine/FileUtils.h"
#include "hall/config/ConfigMgr.h"
#include "host/ObjectMgr.h"

#include <fmt/format.h>

namespace qx::game {
namespace {

constexpr const char* DEFAULT_ICON = "images/Package3/default.png";

PackageItem packageItemOf(const Json& entry) {
    return {.Name = entry["Name"].asString(),
            .PackageType = entry["PackageType"].asInt(),
            .Param1 = entry["Param1"].asInt64(),
            .Param2 = entry["Param2"].asInt64()};
}

std::string existingOr(std::string path, std::string_view fallback) {
    return theFileUtils && theFileUtils->isFileExist(path) ? path : std::string(fallback);
}

// A packaged picture comes first, then the prototype's image, then the default icon. The id is
// padded to three digits, so 7 looks for 007.png. The packaged case leaves the name unset even
// when a prototype exists, and parsePackageItems then fills in the entry's own.
PackageInfo itemInfo(Money id, Money count) {
    PackageInfo info{.count = count};
    const std::string packaged = fmt::format("images/addin/package/{:03}.png", id);
    const ItemPrototype* prototype = theObjectMgr ? theObjectMgr->FindItemPrototype(static_cast<int>(id)) : nullptr;
    if (theFileUtils && theFileUtils->isFileExist(packaged)) {
        info.icon = packaged;
    } else if (prototype) {
        info.icon = existingOr(fmt::format("items/img/{}.png", prototype->imageId), DEFAULT_ICON);
        info.name = prototype->name;
    } else {
        info.icon = DEFAULT_ICON;
    }
    return info;
}

PackageInfo prizeInfo(Money id, Money count) {
    PackageInfo info{.count = count, .icon = DEFAULT_ICON};
    if (!theConfigMgr) return info;
    // The loop does not stop at a match, so of several prizes with the same id the last gives the
    // icon.
    for (const PrizeEntry& prize : theConfigMgr->getPrizeJson())
        if (prize.prizeId == id) info.icon = prize.img;
    return info;
}

}  // namespace

QuestData QuestData::fromJson(const Json& record) {
    QuestData data{.QuestId = record["QuestId"].asInt(),
                   .QuestType = record["QuestType"].asInt(),
                   .Status = record["Status"].asInt(),
                   .Rewarded = record["Rewarded"].asBool(),
                   .categoryId = record["Category"]["Id"].toInt(),
                   .categoryName = record["Category"]["Name"].asString(),
                   .Title = record["Title"].toString(),
                   .Details = record["Details"].asString(),
                   .Events = record["Events"].map([](const Json& event) {
                       return QuestEventCount{event["CurrentCount"].asInt(), event["EventCount"].asInt()};
                   }),
                   .Logo = record["Logo"].asString(),
                   .TimeLimitType = record["TimeLimitType"].asInt(),
                   .DoQuestUrl = record["DoQuestUrl"].asString(),
                   .Sort = record["Sort"].asInt()};
    // Package stays unset when the record has none; getPackageItems later reads that as an empty
    // list.
    if (record.has("Package")) data.Package = record["Package"]["PackageItem"].map(packageItemOf);
    return data;
}

// The id matters only for items and prizes, which are looked up; the other known types have a
// fixed name and icon. An unknown type keeps its count but gets neither.
PackageInfo RewardConf::getPackageInfo(int packageType, Money id, Money count) {
    switch (packageType) {
    case GIVE_ITEM_TYPE_WEALTH: return {"金蛋", count, "images/Misc3/wealth_img.png"};
    case GIVE_ITEM_TYPE_ITEM: return itemInfo(id, count);
    case GIVE_ITEM_TYPE_AWDTICKET: return {"奖券", count, "images/Misc3/ticket_img.png"};
    case GIVE_ITEM_TYPE_LOTTERIES: return {"福袋", count, "lottery/lucky_bag_img.png"};
    case GIVE_ITEM_TYPE_DIAMOND: return {"钻石", count, "images/Misc3/diamond_img.png"};
    case GIVE_ITEM_TYPE_PRIZE: return prizeInfo(id, count);
    case GIVE_ITEM_TYPE_ACTIVE_SCORE: return {"活跃度", count, "images/Task3/star.png"};
    default: return {std::nullopt, count, std::nullopt};
    }
}

std::vector<PackageInfo> RewardConf::parsePackageItems(const std::vector<PackageItem>& entries) {
    std::vector<PackageInfo> infos;
    for (const PackageItem& entry : entries) {
        // Param2 decides how the pair is read: 12 and 3 mean id 12 with a count of 3, while 500
        // and 0 mean a count of 500.
        Money id = entry.Param2 > 0 ? entry.Param1 : entry.Param2;
        Money count = entry.Param2 > 0 ? entry.Param2 : entry.Param1;
        // Diamonds keep their count in Param1 even when Param2 is above 0: 50 and 3 are first read
        // as id 50 and count 3, then turned round to 50 diamonds. A negative id is left as first
        // read.
        if (entry.PackageType == GIVE_ITEM_TYPE_DIAMOND && id >= 0) {
            id = entry.Param2;
            count = entry.Param1;
        }
        PackageInfo info = getPackageInfo(entry.PackageType, id, count);
        if (!info.name || info.name->empty()) info.name = entry.Name;
        infos.push_back(std::move(info));
    }
    return infos;
}

// The id is copied at once because the weak pointer does not keep the quest alive. A null quest
// still makes a host item, with id 0.
QuestItem::QuestItem(PlazaQuest* quest) : _isHost(true), _host(quest), _hostId(quest ? quest->GetId() : 0) {}

QuestItem::QuestItem(QuestData record) : _record(std::move(record)) {}

int QuestItem::getQuestId() const { return _isHost ? _hostId : _record.QuestId; }

int QuestItem::getQuestType() const {
    if (!_isHost) return _record.QuestType;
    return host() ? host()->GetQuestType() : 0;
}

// A record has to hold exactly the success status; a host quest answers for itself, and one that
// is gone counts as not completed.
bool QuestItem::isCompleted() const {
    if (!_isHost) return _record.Status == QUEST_STATUS_SUCCESS;
    return host() && host()->IsComplete();
}

bool QuestItem::isRewarded() const {
    if (!_isHost) return _record.Rewarded;
    return host() && host()->IsRewarded();
}

int QuestItem::getCategoryId() const {
    if (!_isHost) return _record.categoryId.value_or(0);
    return host() ? host()->GetCategoryId() : 0;
}

// The host branch gives no name even while its quest lives, so only the category id can tell host
// quests apart.
std::string QuestItem::getCategoryName() const { return _isHost ? std::string() : _record.categoryName; }

int QuestItem::getState() const {
    if (!_isHost) return _record.Status;
    return host() ? host()->GetStatus() : 0;
}

std::string QuestItem::getTitle() const {
    // A record without a title shows its quest id instead.
    if (!_isHost) return _record.Title.value_or(std::to_string(_record.QuestId));
    return host() ? host()->GetTitle() : std::string();
}

std::string QuestItem::getDetail() const {
    if (!_isHost) return _record.Details;
    return host() ? host()->GetDetail() : std::string();
}

// Only the first event counts as progress. A record's count is capped at its goal, so 7 of 5 reads
// as 5/5 and nothing is left; a host quest's count is passed on as it is.
int QuestItem::getCurrentEventCount() const {
    if (_isHost) return host() ? host()->GetEventCount(0) : 0;
    if (_record.Events.empty()) return 0;
    return std::min(_record.Events.front().CurrentCount, _record.Events.front().EventCount);
}

int QuestItem::getTotalEventCount() const {
    if (_isHost) return host() ? host()->GetReqEventCount(0) : 0;
    return _record.Events.empty() ? 0 : _record.Events.front().EventCount;
}

std::string QuestItem::getLogo() const {
    if (!_isHost) return _record.Logo;
    return host() ? host()->GetLogo() : std::string();
}

int QuestItem::getTimeLimitType() const {
    if (!_isHost) return _record.TimeLimitType;
    return host() ? host()->GetTimeLimitType() : 0;
}

std::string QuestItem::getDoQuestUrl() const {
    if (!_isHost) return _record.DoQuestUrl;
    return host() ? host()->GetDoQuestUrl() : std::string();
}

int QuestItem::getSort() const {
    if (!_isHost) return _record.Sort;
    return host() ? host()->GetSort() : 0;
}

std::string QuestItem::getCurrentProgress() const {
    return fmt::format("{}/{}", getCurrentEventCount(), getTotalEventCount());
}

void QuestItem::setState(int state) {
    if (!_isHost)
        _record.Status = state;
    else if (PlazaQuest* quest = _host.get())
        quest->SetStatus(state);
}

void QuestItem::setRewarded(bool rewarded) {
    if (!_isHost)
        _record.Rewarded = rewarded;
    else if (PlazaQuest* quest = _host.get())
        quest->SetRewarded(rewarded);
}

// The status is set in every case, the counts by source. A host quest takes all of them and
// ignores eventFlag. For a record, a single count needs a flag other than 0, so {4} with flag 0
// changes only the status; several counts ignore the flag and are written in order as far as both
// lists reach.
void QuestItem::updateQuestProgress(int status, int eventFlag, const std::vector<int>& counts) {
    setState(status);
    if (PlazaQuest* quest = _isHost ? _host.get() : nullptr) {
        for (std::size_t i = 0; i < counts.size(); ++i) quest->SetEventCount(static_cast<int>(i), counts[i]);
        return;
    }
    if (_isHost) return;
    if (counts.size() == 1) {
        if (!_record.Events.empty() && eventFlag != 0) _record.Events.front().CurrentCount = counts.front();
        return;
    }
    for (std::size_t i = 0; i < counts.size() && i < _record.Events.size(); ++i)
        _record.Events[i].CurrentCount = counts[i];
}

void QuestItem::updateTimerProgress(int count) {
    if (!_isHost && !_record.Events.empty()) _record.Events.front().CurrentCount = count;
}

// The kept id has to move together with the weak pointer, since getQuestId never asks the host
// object.
void QuestItem::updateQuest(const QuestItem& other) {
    _isHost = other._isHost;
    _host = other._host;
    _hostId = other._hostId;
    _record = other._record;
}

std::vector<PackageItem> QuestItem::getPackageItems() const {
    if (!_isHost) return _record.Package.value_or(std::vector<PackageItem>{});
    std::vector<PackageItem> entries;
    const GivePackage* package = host() ? host()->GetGivePkg() : nullptr;
    if (!package) return entries;
    for (const GiveItem& item : package->giveItems)
        entries.push_back(
            {.Name = item.name, .PackageType = item.giveItemType, .Param1 = item.param1, .Param2 = item.param2});
    return entries;
}

// The list is built on the first call and kept, even if it came out empty, so later changes to the
// source do not show in it. It holds its own strings and therefore outlives the host quest; the
// returned reference lasts only as long as this item.
const std::vector<PackageInfo>& QuestItem::getRewards() {
    if (!_rewards) _rewards = RewardConf::parsePackageItems(getPackageItems());
    return *_rewards;
}

}  // namespace qx::game
