// The utility object that screens, managers and the card game share. Its bodies are split by topic over the
// Util*.cpp files; what needs no state is static, and may still be called through thePUtil. What it does through the
// floors above (room moves, conversions, recharges and app links) GameClientLibUtilImp does, in the controller
// floor: it is the object that start-up makes.
#pragma once

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Json.h"
#include "base/Singleton.h"
#include "base/Xml.h"
#include "hall/common/Rewards.h"
#include "hall/config/ErrorDefine.h"
#include "hall/config/GameClientLibFiles.h"
#include "hall/config/GameClientLibRewards.h"
#include "hall/config/RechargeItem.h"
#include "host/Codes.h"

#include <functional>
#include <map>

namespace qx {

class ImageView;
class Node;
class Placeable;
class ScrollView;
class Sprite;
class GameRoom;
class GameTreeNode;
struct GivePkgItem;
struct MallPurchase;
struct UserLabels;
enum class RequestId : int;

using KeyValues = std::map<std::string, std::string, std::less<>>;

// An amount cut to five characters, and the unit that goes with it.
struct ShortAmount {
    enum Unit { None = -1, TenThousand = 0, HundredMillion = 1 };

    std::string text;
    Unit unit = None;

    // With "万" or "亿" appended.
    std::string withUnit() const;
};

// The user's results of the day, as the card game hands them over.
struct TodayRecord {
    int uid = 0;
    int gameId = 0;
    int round = 0;
    int winRound = 0;
    double winRate = 0;
    std::int64_t winMoney = 0;
    std::optional<ScoreType> scoreType;
};

// What the user agreed to do about a balance that was too small for a purchase.
struct PurchaseOutcome {
    bool rechargeVC = false;
    std::optional<int> rechargeId;  // the VC package being paid
    bool rechargeWealth = false;
};

struct LimitOfferState {
    bool active = false;
    bool bought = false;
};

class GameClientLibUtil : public Owner, public GameClientLibFiles, public GameClientLibRewards {
public:
    enum class Direction { Horizontally, Vertically };

    virtual ~GameClientLibUtil() = default;

    static constexpr UnixTime LIMIT_OFFER_SECONDS = 1800;

    // Widgets and nodes

    // The root or a descendant; null when none has the name.
    static Node* seekChildByName(Node* root, std::string_view name);
    // The picture cut to the mask's shape and size, the right way up.
    static Sprite* createCircleSprite(std::string_view imagePath, std::string_view maskPath);
    // These size the inner container and place its children in rows (Horizontally) or columns of perLine items.
    // The first spreads a row over the width; the second packs it, starting at the template's own position.
    static void alignItemsWithAverage(ScrollView* view, const Node* itemModel, Direction direction, int perLine,
                                      std::optional<float> gap = {}, std::optional<float> factor = {});
    static void alignItemsWith(ScrollView* view, const Node* itemModel, Direction direction, int perLine,
                               std::optional<float> gap = {}, std::optional<float> factor = {});
    // The factor for alignItemsWithAverage's rows that gives the view no room to scroll where every row stands whole
    // in it, so that it shows no bar; none, for the usual room under the last row, where the rows run past it.
    static std::optional<float> factorForWholeRows(const ScrollView& view, const Node* itemModel, int perLine,
                                                   float gap);
    // Moves a short first row's items across, so that the grid stands centred as a group.
    static void centreItemsAcross(ScrollView* view);
    // Moves the rows of a grid that takes less than its view down, so that they stand in its middle; a grid that
    // fills its view or scrolls keeps its place.
    static void centreItemsDown(ScrollView* view);
    static void setAllChildCascadeColorAndCascadeOpacityEnabled(Node* node);
    // Shows a VIP level on the badge below root ("vip_badge" with its normal and frozen backgrounds), or on the level
    // picture and frozen mark ("img_level", "img_frozen") in the game that has level pictures.
    static void showAristocratBadge(Node* root, int level, bool frozen);
    // Shows the picture that the text holds as Base64 of a PNG or JPEG file, drawn at half its pixels; false, and the
    // view unchanged, when the text holds none.
    static bool showBase64Picture(ImageView* view, std::string_view base64);
    static void copyLayoutComponent(Placeable* target, const Placeable* source);
    // Makes the widget that fraction of its parent's width.
    static void setProcessPercent(Placeable* widget, double fraction);
    static double calProcessPercent(double current, double maximum);
    // A count of progress as written beside its goal: no further than the goal, which a count past it would misstate;
    // with no goal, as it is.
    static std::int64_t shownProgress(std::int64_t reached, std::int64_t goal);
    // One embedded busy overlay, shared by all callers.
    void showWaitingLayer(Node* node, bool show);
    // The key=value pairs of the custom property that the layout gives the node.
    static KeyValues getComponentsData(const Node* node);

    // Files, screen and system

    // readJsonToTable and loadXml: GameClientLibFiles.
    // Saves the screen at three quarters of its size, and calls back half a second later.
    static void screenShoot(Callback<void(bool saved, const std::string& fullPath)> done, std::string_view fileName);
    static void openUrlInBrowser(std::string_view url);
    static std::string getShareQrCodePath();

    // Texts and numbers

    // The short text of an amount and its unit, with three decimals cut, never rounded up past what is held:
    // ("1.000", 万) for 10000, ("12.34", 万) for 123456, ("1234", 万) for 12345678, ("9999", 万) for 99999999.
    static ShortAmount wealthConvertion(std::int64_t amount);
    // How every screen writes an amount of wealth, beans, VC, score or a prize: as the short amount, without the
    // zeros at the end of its decimals (9999, 1.5万, 10万, 12.34万, 1.234亿), a minus sign before a loss, never "-0".
    static ShortAmount amountOf(std::int64_t amount);
    static std::string amountText(std::int64_t amount) { return amountOf(amount).withUnit(); }
    // How every countdown reads: "59秒" under a minute, then as a clock, "14:59" or "1:02:05"; never below 0.
    static std::string countdownText(int seconds);
    // The decimal digits, least significant first.
    static std::vector<int> resolveNumber(std::int64_t number);
    // Shortens a text wider than maxWidth to keepWidth (by default 3 less) and "..". Non-ASCII characters are 2 wide.
    static std::string getShortName(std::string_view text, int maxWidth = 12, std::optional<int> keepWidth = {});
    static std::vector<std::string> StringSplit(std::string_view text, std::string_view separator,
                                                bool keepEmpty = false, bool keepSeparator = false);
    // The user's bound mobile number.
    static std::optional<std::string> getMobileInfo(bool masked = false);

    // URLs and shared data

    // The encoding of HTML forms, in which a space is "+".
    static std::string encodeUrl(std::string_view text);
    static std::string decodeUrl(std::string_view text);
    // Only the value of "url" is decoded.
    static KeyValues parseKeyValueString(std::string_view text);
    // A deferred URL runs when the lobby scene is next shown.
    static void processAppUrl(const std::string& url, bool deferred = false) {
        theUtil()._processAppUrl(url, deferred);
    }
    static UnixTime getServerTime();
    static void setServerTime(UnixTime serverTime);
    // Logged in through the WeChat plug-in, which owns the face and the nickname.
    static bool isWechatLogin();
    static const UserLabels& getUserLabels();
    // Nothing for a label that is missing or not a number.
    static std::optional<double> getUserLabelNumber(std::string_view name);
    void setTodayRecordData(std::optional<TodayRecord> record) { _todayRecord = record; }
    const std::optional<TodayRecord>& getTodayRecordData() const { return _todayRecord; }

    // Rewards

    static void rewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                             bool ignoreImg = false);
    // Adds the count to the entry for the same thing, if the list has one.
    static void mailRewardConfig(RewardList& list, std::int64_t count, std::string img, std::string name,
                                 bool ignoreImg, int type, int id);
    static RewardList parsePackageItems(const std::vector<GivePkgItem>& items);
    // getRewardIconPathAndName and getPackagesIconAndName: GameClientLibRewards.
    static std::string getAchievementImg(int id);
    // New screens, not yet shown; null when the build lacks them.
    static Node* requireLottery();
    static Node* requireSignIn();
    static Node* requireScoreRoomEnter();

    // Balances and the game tree. An absent game id means the app's own game; the tens of a room code are the
    // play method and its units the room type.

    struct RoomCode {
        explicit RoomCode(int code) : playMethod(code / 10), roomType(code % 10) {}
        int playMethod;
        int roomType;
    };

    static std::int64_t getGameCurrency();
    static std::int64_t getGameCurrencyByType(ScoreType scoreType);
    static bool checkInGame();
    static GameTreeNode* getMainTreeNode(std::optional<int> gameId = {});
    static KeyValues getNodeExtendProperties(const GameTreeNode* node);
    // One of those properties, such as "PlayMethod", as a number.
    static std::optional<int> getNodeProperty(const GameTreeNode* node, std::string_view name);
    static bool isGameTreeHide(std::string_view blackChannel, std::string_view appChannel, const GameTreeNode* node,
                               bool ignoreHide = false);
    // With the node's own black list and the app's channel.
    static bool isGameTreeHide(const GameTreeNode* node, bool ignoreHide = false);
    // A room that does not exist counts as hidden.
    static bool isRoomHide(int gameId, int roomCode);
    static int getScoreRoomId() { return theUtil()._getScoreRoomId(); }
    static GameTreeNode* getNewerRoomNode(std::optional<int> gameId = {}) {
        return theUtil()._getNewerRoomNode(gameId);
    }
    static void sendRequestGameStateInfo(int gameId, const std::string& attributeMask);
    static void sendRequestGameStateResult(int gameId);

    // Currency conversion and room moves

    // Turns wealth into the happy beans that the room needs. Calls back exactly once, whatever came of it.
    virtual void autoWealthToHpbeanIfNessary(Callback<> done, GameTreeNode* roomNode) = 0;
    // The same; converted is true only when beans were bought and have arrived.
    virtual void autoWealthToHpbeanInGame(Callback<void(bool converted)> done, int roomId) = 0;
    // Leaves the running game for that room, or for a quick start. False when the move did not start at once.
    virtual bool ExchangeGameRoom(std::optional<int> roomId = {}, std::optional<int> upgradeCode = {}) = 0;
    virtual bool exchangeGameRoomInStage(int stageId, int playMethod) = 0;
    static void fastQueryRoomError(int result, int gameId, const std::string& source);

    // Recharge and offers

    static void showPreRechargeLayer(std::string_view roomCode = {}, bool inGame = false,
                                     std::optional<bool> isHappyBean = {});
    static void showAristocratRechargeLayer(int level, const std::string& text, Callback<void(bool paid)> done = {});
    // The VC package that buys the points missing to the level.
    static std::optional<RechargeItem> getAristocratRecharge(int level = 1) {
        return theUtil()._getAristocratRecharge(level);
    }
    // Whether the payment was started; its result comes as EVENT_IAP_PLUGIN_CALL_BACK.
    static bool rechargePay(const RechargeItem& entry) { return theUtil()._rechargePay(entry); }
    // Pays the VC package closest to the missing amount, and gives its id.
    static std::optional<int> fastRechargeVc(std::int64_t amount);
    // The mall request's id, or nothing when the balance is short and the user is asked to recharge instead.
    virtual std::optional<RequestId> shoppingInMall(const MallPurchase& purchase, std::int64_t price,
                                                    Callback<void(const PurchaseOutcome&)> agreed = {}) = 0;

    // The window of the in-game limited offer
    static void resetGameRechargeTime(int offerId = 0);
    // The running window's pack was bought; its start and offer stay.
    static void setGameLimitRechargeBought();
    static LimitOfferState getGameLimitRechargeBool();
    static UnixTime getGameLimitTime();
    static int getGameLimitId();
    static void showGameLimitRechargeLayer(const std::string& tipText, bool isBroken, ScoreType scoreType);

protected:
    // What the static operations above hand on to.
    virtual int _getScoreRoomId() = 0;
    virtual GameTreeNode* _getNewerRoomNode(std::optional<int> gameId) = 0;
    virtual std::optional<RechargeItem> _getAristocratRecharge(int level) = 0;
    virtual bool _rechargePay(const RechargeItem& entry) = 0;
    virtual void _processAppUrl(const std::string& url, bool deferred) = 0;
    // The room of the game being played, if any.
    static const GameRoom* runningRoom();

private:
    static GameClientLibUtil& theUtil();

    Weak<Node> _waitingLayer;
    std::optional<TodayRecord> _todayRecord;
};

inline Singleton<GameClientLibUtil> theGameClientLibUtil;
inline Singleton<GameClientLibUtil>& thePUtil = theGameClientLibUtil;

inline GameClientLibUtil& GameClientLibUtil::theUtil() { return *theGameClientLibUtil; }

}  // namespace qx
