// The lobby's full-screen shop: a column of tabs, one page at a time beside it, the balances, and the first-buy bonus
// of the mall's packages, fetched once per opening and shared with the currency pages.
#pragma once

#include "hall/config/HallConstants.h"
#include "hall/config/RechargeItem.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/SceneBase.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "host/channel/AdsPlugin.h"

#include <map>

namespace qx {

class Button;
class Layout;
class PlazaQuest;

using MallBonusTable = std::map<int, MallBonusEntry>;

class RechargeScene : public SceneBase {
public:
    static constexpr const char* NAME = "RechargeScene";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge_full_layer.csb";
    static constexpr int PAGE_TAG = 1;
    static constexpr double TIP_SECONDS = 5;
    static constexpr float SLIDE_IN_DISTANCE = 150;
    static constexpr double SLIDE_IN_SECONDS = 0.2;

    RechargeScene() { setName(NAME); }

    void showWealthPanel();
    void showHappyBeansPanel();
    void showVCPanel();
    void showItemPanel();
    void showDressUpPanel(int kind, bool slideIn);
    void showScenePanel();
    // The page that an opener or the item dialog names; other values change nothing.
    void showPanel(HallConstants::ShopPanel panel);


    // The advert of an item tab: its quest, whose reward brings a free draw of its lottery, and the draws left today
    // (0 before the first answer, none for a lottery that the answers did not list). Zeros on the other tabs.
    struct AdsInfo {
        int questId = 0;
        int lotteryId = 0;
        std::string imgTipName;
        std::optional<std::int64_t> opportunities;
        bool isReward = true;
    };
    AdsInfo getItemAdsInfo() const { return getItemAdsInfo(_panelType); }
    AdsInfo getItemAdsInfo(HallConstants::ShopPanel tab) const;
    void onClose() override;

private:
    struct Tab;

    void onInit() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    bool isPresent(HallConstants::ShopPanel panel) const;
    // The common steps of every switch; returns the emptied page area's size.
    Size switchTo(HallConstants::ShopPanel panel);
    void placePage(Node* page);
    void showTip(const char* picture);
    void onBalanceClicked(HallResourceCmpt::Kind kind);
    void onUpdateMallItems(bool ok, const MApiOutput& output, const RequestInfo& info);
    void showExtraTip();
    void closePreview();
    void onBackClicked();
    void onReplaceOrderBtnClicked();

    // The advert box.
    void inItAdsModule();
    void onAdsChances(bool ok, const MApiOutput& answer);
    void updateAdsCtrlState();
    void onPlayAdsBtnClick();
    void afterAdvert(PlayResult result);
    void onAdsQuestProgress(const PlazaQuest* quest);
    void onAdsDraw(bool ok, const MApiOutput& answer);

    HallConstants::ShopPanel _panelType = HallConstants::SHOP_WEALTH;
    MallBonusTable _bonus;
    RequestId _mallRequestId = RequestId::None;
    Button* _currentTab = nullptr;
    Node* _pageNode = nullptr;
    Node* _previewNode = nullptr;
    bool _adsSupported = false;
    std::optional<std::map<int, std::int64_t>> _chanceCounts;
    std::map<int, bool> _adsRewarded;  // by advert quest
    bool _adsPlaying = false;
    Layout* _adsBox = nullptr;
    bool _adsBoxOpening = false;
};

}  // namespace qx
