// The lobby's configuration on top of the host's: the INI stores of the user and the app, the cached user values,
// the public settings and the packaged data files.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Singleton.h"
#include "hall/config/ConfigRecords.h"
#include "hall/config/HallCfg.h"
#include "hall/config/PayOrder.h"
#include "hall/config/PluginListEntry.h"
#include "hall/config/PopItem.h"
#include "hall/config/UserConfigValues.h"
#include "host/Config.h"
#include "host/ConfigStore.h"

namespace qx {

struct ShareInfo;
struct UserLabels;

// Decides whether an activity or advert that names it by its hideTrigger is kept. Registered with theModules.
using HideModule = std::function<bool(const Json& entry)>;

struct UpgradeAccount {
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> guestSerial;
};

// The values of config/config.ini.
struct PublicSettings {
    int _plazaSysMsgDiffTime = 30;  // seconds between two messages of the scroller
    int _contactMaxCount = 100;
    int _contactMaxApplyCount = 100;
    int _contactMaxShowMsgCount = 50;
    int _contactTeamSeatCnt = 3;  // the user's own seat included
    std::string _torvaneAppKey;
};

class ConfigMgr : public ConfigStore, public UserConfigValues, public PublicSettings {
public:
    // Reads the public settings, among them the micro-service layer's stage.
    void loadConfig();
    const std::string& apiStage() const { return _apiStage; }

    // The user's stores follow the logged-in user, so ask again rather than keeping the reference.
    Config& getUserCfg(bool force = false);
    Config& getUserPluginCfg(bool force = false);
    Config& getAppCfg(bool force = false);

    void loadUserConfigValue();
    // These write the cached field of the id to its key and save the store. An id without a key only saves.
    void writeStringUserConfig(ConfigStringValues id);
    void writeIntUserConfig(ConfigUInt32Values id);
    void writeBoolUserConfig(ConfigBoolValues id);
    // The cached field by its id, and both steps of changing it in one.
    std::string getStringUserConfig(ConfigStringValues id) const;
    void writeStringUserConfig(ConfigStringValues id, std::string value);

    // The pending pay order; an empty one means none.
    // The pending payment order; none clears it.
    void writePayOrderInfo(const std::optional<PayOrder>& order);
    std::optional<PayOrder> loadPayOrderInfoJson();

    void saveUpgradeAccount(std::string_view userName, std::string_view password, std::string_view guestSerial);
    UpgradeAccount getUpgradeAccount() const;

    std::string getPrivacyUrl() const;
    std::string getUserAgreementUrl() const;
    std::string getAccountManagerUrl(UserId userId, std::string_view key) const;

    bool isRUZClient() const;
    bool isBrantelClient() const;
    bool isOnlyMatch() const;
    // Whether happy beans, not wealth, are the playing currency.
    bool playsWithHappyBeans() const;
    // The rewarded-video slot of the app channel; empty when unknown.
    std::string getAdsPostionNum() const;

    // The build table and what derives from it
    const HallCfg& getHallCfg();
    ScoreRoomCfg getScoreRoomCfg() { return getHallCfg().getScoreRoomInfo(); }
    int getNoviceBootTaskId() { return getHallCfg().NoviceBootTaskId; }
    int getNewerRoundCount() { return getHallCfg().NewerRoundCount; }
    std::vector<LoginReward> getLoginRewards() const;
    int getMallId(int id) const;
    int getMallInstantId(std::optional<int> id = {});
    bool isAdvertisingSuggest();
    // The user's labels, which the lobby's store keeps per user and lends to the settings; none until it does.
    void readUserLabelsFrom(Callback<const UserLabels*()> labels) { _userLabels = std::move(labels); }

    // Data files. Each is read on first use and kept; a missing one reads as empty.
    const std::vector<PopItem>& getPopupJson();
    // A plug-in's own buttons and pop-up rules, kept in a file of its res/ in the form of plugin/pluginlist.json with
    // a list "popups" as in config/popup.json. Its register function names it; the lists then hold its entries too.
    static void addPluginFile(std::string path);
    const std::vector<PluginListEntry>& getPluginList(PluginType side);
    const std::vector<PluginListEntry>& getTopBtnsJson() { return getPluginList(PLUGIN_TYPE_TOP); }
    const std::vector<PluginListEntry>& getBottomBtnsJson() { return getPluginList(PLUGIN_TYPE_BOTTOM); }
    const std::vector<PluginListEntry>& getLeftBtnsJson() { return getPluginList(PLUGIN_TYPE_LEFT); }
    const std::vector<PluginListEntry>& getRightBtnsJson() { return getPluginList(PLUGIN_TYPE_RIGHT); }
    const ShareInfo& getShareInfo();
    const std::vector<AwardEntry>& getAwardJson();
    const std::vector<PrizeEntry>& getPrizeJson();
    const std::vector<PropGuideEntry>& getPropGuideJson();
    const std::map<int, DressUpEntry>& getDressUpJson();  // by item id
    const RoomRecommendTable& getRoomReconmendJson();
    const std::vector<int>& getNewContactJson();  // the first quest of each chain of friend quests
    const std::vector<HonoraryTitleLevel>& getHonoraryTitleJson();
    const std::optional<ExtraActivity>& getExtraActivityJson();
    int getFaceJson();  // the number of built-in faces

    // Package lists
    const RechargeList& getRechargeJson();
    const RechargeList& getRechargeHappyBeansJson();
    const RechargeList& getVCJson();
    const RechargeList& getActivityRechargeJson();
    const RechargeList& getActivityHappyBeanRechargeJson();
    // The quick purchases offered with relief, of wealth or of happy beans.
    const RechargeList& getBrokeRechargeJson(bool happyBeans);
    // The limited offer that a window names by its id or its mall item; a mall item becomes the entry's id.
    std::optional<RechargeItem> getGameLimitRecharge(bool happyBeans, int offerId);
    const std::vector<PayGiveExEntry>& getPayGiveExJson();
    const std::vector<std::string>& getBlackPayChannelJson();
    // The cheapest VC package that covers the amount, else the dearest; null without any.
    const RechargeItem* getClosestVCRecharge(std::int64_t amount);
    // The packages that are offered on the app channel.
    RechargeList getChannelRecharge(RechargeList packages) const;

    // Files whose entries belong to the one screen that shows them, and are decoded there
    const Json& getSignInJson();
    const Json& getDiamondJson();
    const Json& getFirstRechargeJson();
    const Json& getLotteryJson();
    const Json& getCollectionLotteryJson();
    const Json& getGeographyJson();
    const std::vector<Json>& getApproachJson();
    const std::vector<Json>& getActivityJson();
    std::vector<Json> getAdsJson() const;  // read anew on every call

    // Whether the hide module that the entry names keeps it.
    bool getActOtherHide(const Json& entry) const;
    bool getAdsOtherHide(const Json& entry) const;

private:
    struct Files;
    struct UserStore {
        Config config;
        std::optional<UserId> userId;  // absent until it is opened
    };

    Config& openUserStore(UserStore& store, std::string_view fileName, bool force);
    Config& storeOfCachedValues();
    Files& files();

    UserStore _cfg;
    UserStore _pluginCfg;
    std::optional<Config> _appCfg;
    std::optional<HallCfg> _hallCfg;
    bool _publicSettingsLoaded = false;
    std::string _apiStage;
    std::shared_ptr<Files> _files;
    Callback<const UserLabels*()> _userLabels;
};

inline Singleton<ConfigMgr> theConfigMgr;

}  // namespace qx
