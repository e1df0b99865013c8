/*
 * Fills the title badge from a level entry that is either given, looked up for the user himself,
 * or looked up by score. Both lookups end in setHonoraryTitleInfo, which does the drawing. The
 * rule dialog beside it only wires up its ways to close.
 */
#include "hall/ui/usercentre/HonoraryTitleCtrl.h"

#include "engine/ui/ImageView.h"
#include "hall/config/ConfigRecords.h"
#include "hall/core/HonoraryTitleHelper.h"

namespace qx {

void HonoraryTitleCtrl::setHonoraryTitleInfo(const HonoraryTitleLevel* entry) {
    if (!entry || entry->level == 0 || !_rootNode) return;
    child<ImageView>("bg_img")->setPicture(entry->icon);
    setText("name_text", entry->name);
    auto* star = child<ImageView>("star_img");
    // A reused badge may still show an earlier title's star, so visibility is set both ways.
    star->setVisible(!entry->star.empty());
    if (!entry->star.empty()) star->setPicture(entry->star);
}

void HonoraryTitleCtrl::setMySelfHonoraryTitleInfo() {
    setHonoraryTitleInfo(HonoraryTitleHelper::getMySelfHonoraryTitleInfo());
}

void HonoraryTitleCtrl::setUserHonoraryTitleByScore(std::optional<Money> score) {
    setHonoraryTitleInfo(HonoraryTitleHelper::getUserHonoraryTitleByScore(score));
}

void HonoraryTitleRuleLayer::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("close_btn", [this] { onClose(); });
}

}  // namespace qx
