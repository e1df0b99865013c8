// A finger that keeps tapping at this node's position, until its opener removes it.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx {

class FingerTouchGuideNode : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = HallUIDefine::Csb::FINGER_TOUCH_GUIDE_NODE;

    FingerTouchGuideNode() : QxBaseNode(RESOURCE_FILENAME) {}

private:
    void onNodeLoaded() override { timeline()->loop(); }
};

}  // namespace qx
