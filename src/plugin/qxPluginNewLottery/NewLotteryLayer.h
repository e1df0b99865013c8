// The prize wheel: ten prizes round a ring, the free wheel paid with chances and the paid wheels with wealth, the
// price and what is left to draw with, the winners' marquee, and the panels of the rules and of the ways to earn
// chances. A draw spins the pointer for at least three seconds and stops it on the prize that the server drew.
#pragma once

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/ui/RowsFit.h"
#include "hall/config/PopItem.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginNewLottery/LotterySpin.h"
#include "plugin/qxPluginNewLottery/NewLotteryModule.h"

#include <functional>

namespace qx {

class ListView;
class PlazaQuest;
class ScrollView;

// A way to earn chances, from "lottery/approach.json".
struct LotteryApproach {
    static LotteryApproach fromJson(const Json& source);

    int approachId = 0;
    int sortId = 0;
    std::string way;
    std::string detail;
    bool showBtn = false;
    std::string btn_img;
    int type = 0;  // 2: needs adverts
    std::optional<int> questId;
};

class NewLotteryLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginNewLottery/res/ui/lottery_layer.csb";
    static constexpr PopEvent POP_UP_EVENT = PopEvent::Lottery;
    static constexpr const char* LOTTERY_ON_THE_WAY = "正在抽奖中...";
    static constexpr const char* DATA_ERROR = "数据异常 请稍后再试";

    explicit NewLotteryLayer(std::optional<LotteryType> type = {}, std::optional<Color> color = {});

    void onClose() override;
    LotteryType lotteryType() const { return _lotteryType; }
    bool isOnTheWay() const { return _isOntheWay; }
    const LotterySpin& spin() const { return _spin; }

    // One frame of the spin, which the frame loop runs while a draw is under way.
    void _updateLotteryAni(double dt);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onExit() override;

    // The kind and its answers.
    void loadConfig();
    void loadLotteryConfig();
    void updateLotteryUI();
    void iniLotteryItems();
    void iniLotteryCount();
    void updateLotteryButtons();
    void requestLotteryInfo();
    void handleLotteryInfo(bool ok, const MApiOutput& answer);
    void handleLotteryCount(bool ok, const MApiOutput& answer);
    void handleLotteryDrawResults(bool ok, const MApiOutput& answer);
    void handleLotteryMessage(bool ok, const MApiOutput& answer);
    void handleGetServerTime(UnixTime time);
    void switchTo(LotteryType type);
    void onLottery1BtnClick() { switchTo(LotteryType::Normal); }
    void onLottery2BtnClick() { switchTo(LotteryType::Surprised); }
    void onRightTopBtnClick();
    void enableLotteryBtns(bool enable);
    bool hasLotteryItem(int itemId) const;
    std::optional<std::size_t> getHitItemIdx(int itemId) const;

    // The draw.
    void onLotteryBtnClick();
    bool checkBeforeDraw();
    bool isWealthEnough();
    void startDraw();
    void failDraw(std::string_view message);
    void countTodayDraw();
    void finishDraw(const LotteryDrawResult& result, std::size_t slot);
    std::string todayKey() const;
    int todayCount(const char* dateKey, const char* countKey) const;
    void showRewardLayer(std::int64_t count, const std::string& image, const std::string& name);
    void showPropGuideLayer(const LotteryDrawResult& result);
    void showPrizeTipLayer();

    // The spin and the marquee.
    void startLotteryAni();
    void resetLotteryAni();
    void stopLotteryAni(int targetSlot, std::function<void()> followUp);
    void showTrail();
    void onSpinStopped();
    void iniWinList();
    void addWinRow();
    void onWinListUpdate();
    void closeDrawResultScrolling();

    // The ways and the rules.
    void iniApproachLayer();
    void onToApproachBtnClick(const LotteryApproach& approachInfo);
    void onUpdateQuestProgress(const PlazaQuest* quest);
    void showPanel(std::string_view name, bool shown);
    void shortenBy(std::string_view panel, float room);
    void onApproachCloseBtnClick() { showPanel("approach_panel", false); }
    void onActivityRuleBtnClick();
    bool iniActivityRule();
    void onRuleCloseBtnClick() { showPanel("rule_panel", false); }

    LotteryType _lotteryType = LotteryType::Normal;
    bool _supportSurprised = false;
    LotteryWheelConfig _lottery;
    std::vector<LotteryPrizeEntry> _lotteries;
    int _maxCount = 0;
    std::optional<int> _noHitItem;
    std::string _costImgPath, _rightTopBtnImg, _titleImg;
    std::optional<std::int64_t> _lotteryCount;
    std::optional<std::int64_t> _feeValue;
    std::vector<LotteryWinRecord> _records;
    std::optional<UnixTime> _serverTime;
    bool _isOntheWay = false;
    std::optional<HallResourceCmpt::Hold> _barHold;  // the balance bars wait for the prize to show
    std::string _itemName;
    int _itemType = 0;
    std::optional<LotteryApproach> _curApproachInfo;

    LotterySpin _spin;
    std::function<void()> _aniEndCallBack;
    TimerId _spinTimer = TimerId::None;
    ListView* _winList = nullptr;
    LayoutTemplate _winRow;
    int _dataCount = 1;
    int _rowsAdded = 0;
    float _posRecrod = 0;
    TimerId _createNodeTimer = TimerId::None;
    ListView* _approachView = nullptr;
    LayoutTemplate _approachRow;
    RowsFit _approachFit;
    RowsFit _rulesFit;
    Size _dialogSize;
    Size _paperSize;
    float _paperY = 0;
    Layout* _ring = nullptr;
};

// The wheel's button in a lobby bar, with a red dot until it is first tapped on a device day.
class NewLotteryBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    NewLotteryBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

    static void showNewLotteryLayer();
    // The date as the device writes it short.
    static std::string todayText();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onLotteryBtnClick();
    void checkRedTip();
};

void registerNewLottery();

}  // namespace qx
