/*
 * Holds the VIP state shared across lobby visits and works out what a VIP update should show. The
 * frozen flag lives in memory and is tied to a lobby scene, while the date of the frozen tip goes
 * to the user's stored configuration. The reward list is built from the player's current record
 * compared with the one before the update.
 */
#include "plugin/qxPluginAristocrat/AristocratModule.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "plugin/qxPluginAristocrat/AristocratCfg.h"

namespace qx {

AristocratModule& AristocratModule::get() { return theHallDataMgr->perRun<AristocratModule>(); }

void AristocratModule::initModule() {
    Node* scene = theDirector->runningScene();
    // With no running scene the flag is cleared on each call, since there is no visit to match it
    // against.
    if (scene && _visit.get() == scene) return;
    _visit = scene;
    _isFrozen = false;
}

bool AristocratModule::isShowFrozenTip() { return markFirstToday(theConfigMgr->getUserCfg(), FROZEN_TIP_DATE_KEY); }

void AristocratModule::setAristocratFrozenTipDate(std::string text) {
    theConfigMgr->getUserCfg().SetString(FROZEN_TIP_DATE_KEY, std::move(text));
    saveData();
}

void AristocratModule::saveData() { theConfigMgr->getUserCfg().Save(); }

std::optional<RewardList> AristocratModule::getAristocratReward(int schemeId, const std::vector<int>&,
                                                                const AristocratInfo& previous) const {
    if (schemeId != AristocratCfg::schemeId) return std::nullopt;
    // The player's record must already hold the update here, as the level is compared with the
    // earlier one passed in.
    const AristocratInfo* now = theMyself->GetAristocratInfoById(AristocratCfg::schemeId);
    if (!now || now->isFrozen || now->level <= previous.level) return std::nullopt;
    const int level = now->level;
    RewardList rewards;
    rewards.push_back({.img = std::string(AristocratCfg::ResPath) + "Rewards/aristocrat_img.png",
                       .name = fmt::format("V{}{}", level, ClientString::STRING_ARISTOCRAT_NAME),
                       .instruction = AristocratCfg::level(level).prerogative});
    // Gifts come from the level reached alone: a rise from 2 to 5 lists the badge V5 and the gifts
    // of level 5, not those of 3 and 4.
    for (const AristocratGiftItem& item : AristocratCfg::level(level).lvGift) {
        RewardIcon icon = GameClientLibUtil::getRewardIconPathAndName(item.itemType, item.itemId);
        GameClientLibUtil::rewardConfig(rewards, item.itemCnt, std::move(icon.img), std::move(icon.name));
    }
    return rewards;
}

bool AristocratModule::compareVersion() { return compareVersion(thePlazaController->getVersion()); }

bool AristocratModule::compareVersion(std::string_view hostVersion) {
    // The qualifier is needed because the member functions of the same name hide the namespace's
    // two-argument one.
    return qx::compareVersion(MALL_ROAD_VERSION, hostVersion);
}

}  // namespace qx
