// The advert button of the table: it comes back after an advert ladder has been closed at this table, and opens the
// ladder again when tapped.
#pragma once

#include "hall/ui/base/QxBaseNode.h"

namespace qx::game {

class PlayAdsNode : public QxBaseNode {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/play_ads_node.csb";

    PlayAdsNode() : QxBaseNode(RESOURCE_FILENAME) {}

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
};

}  // namespace qx::game
