/*
 * Fills a dialog that explains one prop and leads to where it is used. setPropInfo looks up the
 * prop's entry, keeps its scheme for use(), and picks the recharge or the normal panel. The layout
 * must be loaded by onInit before that, since setPropInfo writes into its widgets.
 */
#include "hall/ui/common/PropGuideLayer.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"

namespace qx {

namespace {

// What the shop passes after a purchase.
constexpr PropGuideInfo RECHARGE_GUIDE{.Type = 0, .ItemId = 10000};

// Ids are joined with semicolons: "a" and then "b" are stored as "a;b", with no separator before
// the first.
void recordAsShown(const std::string& guideId) {
    std::string& shown = theConfigMgr->_propGuideConfig;
    shown += shown.empty() ? guideId : ";" + guideId;
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_PROP_GUIDE_CONFIG);
}

}  // namespace

void PropGuideLayer::onInit() {
    setName("PropGuideLayer");
    setKeyboardEnabled(false);
    loadRoot("ui/ui_3/prop_guide_layer.csb");
    closeOnTapOutside("bg_panel");
    onClick("normal_panel/use_btn", [this] { use(); });
    onClick("recharge_panel/use_btn", [this] { use(); });
}

void PropGuideLayer::setPropInfo(const PropGuideInfo& info) {
    const PropGuideEntry* entry = theQxClientLogic->getRightPropConfig(info);
    if (!entry) return removeFromParent();
    _scheme = entry->scheme;

    const bool isRecharge = info.Type == RECHARGE_GUIDE.Type && info.ItemId == RECHARGE_GUIDE.ItemId;
    setShown("recharge_panel", isRecharge);
    setShown("normal_panel", !isRecharge);
    setText(isRecharge ? "recharge_panel/instruction_text" : "normal_panel/instruction_text", entry->propInstruction);
    if (!isRecharge)
        child<ImageView>("prop_img")->setPicture(thePUtil->getRewardIconPathAndName(info.Type, info.ItemId).img);
    recordAsShown(entry->propUniqueId);
}

void PropGuideLayer::use() {
    // The layer stays open when the scheme is empty or processAppUrl returns false.
    if (!_scheme.empty() && theQxClientLogic->processAppUrl(_scheme)) removeFromParent();
}

}  // namespace qx
