// The quest panel at the table's right edge: the open daily and VIP quests with one-tap claims, the red-pack card
// of the growth and play quests, the play-time quests that count while the player plays, and the offer countdown.
#pragma once

#include "dravelune/views/TableZones.h"
#include "dravelune/views/task/QuestManager.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseNode.h"

#include <array>

#include <map>

namespace qx {
class AtlasText;
class ImageView;
class ListView;
class Text;
}  // namespace qx

namespace qx::game {

class TaskProgressNode : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/task/TaskProgressNode.csb";
    static constexpr const char* GLOW_FILENAME = "dravelune/animation/ani_task/task_kuang.csb";
    static constexpr int AristocratQuestLevel = 2;
    static constexpr int ACTION_TAG_REINIT = 3001;
    static constexpr int ACTION_TAG_UPDATE_QUEST = 3002;
    static constexpr int ACTION_TAG_PLAY_TIMER = 1000;
    static constexpr int ACTION_TAG_LIMIT_CD = 1001;
    static constexpr int OFFER_SECONDS = 1800;
    static constexpr double DEBOUNCE_SECONDS = 0.5;
    static constexpr double REINIT_SECONDS = 1.5;
    static constexpr double OPENED_PACK_SECONDS = 2;
    static constexpr const char* TIP_KEY = "HasTipTaskFiger";

    struct Reward {
        std::string name;
        std::string icon;
        Money count = 0;
    };

    TaskProgressNode() : QxBaseNode(RESOURCE_FILENAME) {}

    // What the panel shows, for its tests.
    const QuestList& listedQuests() const { return _quests; }
    const std::map<std::string, Reward>& lastRewards() const { return _rewards; }
    bool isPlayingRewards() const { return _playRewardAnim; }

    void filterQuests();
    void updateQuestState();
    void onEvenQuestStateUpdate();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    // Its listeners are the table's, and end with the panel.
    void unregistEvent() override {}
    void onEnter() override;
    void onScreenResized() override;

    void updataListViewItem(bool firstOnly);
    void updateListItem(Node* row, QuestItem& quest);
    void updateListViewState();
    float wholeRowsHeight(float share) const;
    void fitBesidePartner();
    void updateProgressNodeState();
    void placeGlow();
    void onBtnArrowsCallback();
    void onNodeClicked();
    void goGetRewards();
    void claim(QuestItem& quest, bool novice);
    void onClaimAnswer(bool ok, const MApiOutput* service, const QxApiResult* legacy, bool novice);
    bool analyzeRewards(const MApiOutput* service, const QxApiResult* legacy);
    void _analyzeRewardsMAPI(const MApiOutput& answer);
    void _analyzeRewards(const QxApiResult& answer);
    void addReward(const std::string& key, const std::string& name, const std::string& icon, Money count);
    void onWebTaskReward(const std::vector<QxApiResult>& answers);
    void playRewardAnim();
    void initOtherTask();
    void onPlayTaskClick();
    void onGameStart();
    void startTimerQuest();
    void updateTimer();
    void onBtnTaskCallback();
    void onShowTimeLimitRecharge();
    void onTimeLimitClick();
    void onReset();
    void onReinit();
    void removeTip();
    bool inPlay() const;
    bool buttonShown() const;

    // The launch's quests, which end with it a frame before the next launch's table replaces this one.
    Weak<QuestManager> _questManager;
    QuestList _quests;
    QuestList _noviceQuest;
    QuestItem* _currentQuest = nullptr;
    QuestItem* _questOther = nullptr;
    bool _hasOtherTask = false;
    bool _hasNomalTaskReward = false;
    bool _hasNoviceTaskReward = false;
    bool _isShowFirstTask = true;
    float _bgSize = 0;
    float _itemHeight = 0;
    float _itemCacheHeight = 0;
    bool _isDisConnected = false;
    bool _isInDelayUpdate = false;
    bool _claiming = false;
    std::map<std::string, Reward> _rewards;
    bool _isPlayNovice = false;
    bool _playRewardAnim = false;
    int _limitCD = 0;

    Node* _list = nullptr;
    Node* _bg = nullptr;
    ListView* _listView = nullptr;
    Node* _clickArea = nullptr;
    Node* _arrow = nullptr;
    Node* _taskButton = nullptr;
    Node* _card = nullptr;
    Node* _countdown = nullptr;
    Layout* _glow = nullptr;
    std::optional<LayoutTemplate> _rowTemplate;
    std::array<float, 2> _rewardStartY{};
};

// Holds the quest panel at the table's right edge, 200 below the top.
class GameTaskLayer : public Layer {
public:
    static constexpr float BELOW_TOP = 200;

protected:
    void onCreate() override;
    void onScreenResized() override;

private:
    void place();
    Node* _panel = nullptr;
    zones::GiveWay _givesWay;
};

}  // namespace qx::game
