// The user's own block on the table list: round face, name and wealth, the way to the shop and to the user centre.
#pragma once

#include "hall/ui/base/QxBaseNode.h"
#include "host/Codes.h"

namespace qx {

class TableSelfInfoView : public QxBaseNode {
public:
    // Takes over the node of the table list's layout.
    explicit TableSelfInfoView(Node* node) : QxBaseNode(node) {}

    // The wealth as the block writes it, the short text and its unit: 1.000万, 12.34万, 1.500亿.
    static std::string wealthText(Money wealth);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void drawFace();
    void drawName();
    void drawWealth();
    void openShop();
};

}  // namespace qx
