#include "hall/ui/contact/NobleLayer.h"

#include "engine/ui/ProgressBar.h"
#include "hall/core/AristocratHelper.h"
#include "hall/ui/contact/ContactRules.h"

namespace qx {

// The record is that of the build's aristocrat scheme, the one that the rest of the lobby reads.
void NobleLayer::onMemberAsigned() {
    setContentSize(_rootNode->contentSize());
    const AristocratStatus record = AristocratHelper::getAristocratInfo();
    const contact::NobleBar bar = contact::nobleBar(record.level, record.point);
    setText("text_nobleLevel", std::to_string(record.level));
    setText("atlas_curExperience", std::to_string(bar.points));
    setText("atlas_needExp", "/" + std::to_string(bar.need));
    child<ProgressBar>("load_nobleLevel")->setPercent(bar.percent);
}

}  // namespace qx
