// The badge of an honorary title: its background, the title's name and, for the higher titles, stars.
// The caller places it and shows or hides it.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "host/Codes.h"

#include <optional>

namespace qx {

struct HonoraryTitleLevel;

class HonoraryTitleCtrl : public QxBaseNode {
public:
    static constexpr const char* NAME = "HonoraryTitleCtrl";

    HonoraryTitleCtrl() : QxBaseNode(HallUIDefine::Csb::HONORARY_TITLE_CTRL) { setName(NAME); }

    // No level, or one without a level number, leaves the badge as it was.
    void setHonoraryTitleInfo(const HonoraryTitleLevel* entry);
    void setMySelfHonoraryTitleInfo();
    void setUserHonoraryTitleByScore(std::optional<Money> score);
};

// How titles are earned: the layout's own words.
class HonoraryTitleRuleLayer : public DialogBase {
public:
    static constexpr const char* NAME = "HonoraryTitleRuleLayer";

    HonoraryTitleRuleLayer() : DialogBase(HallUIDefine::Csb::HONORARY_TITLE_RULE_LAYER) { setName(NAME); }
    void onClose() override { dismiss(); }

private:
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
};

}  // namespace qx
