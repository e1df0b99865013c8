// The user centre's backpack: the items meant for the bag in a grid, the chosen one's details, and one button that
// uses, equips or takes it off. Equip results mark the cells by what the user's record says is worn.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseNode.h"
#include "host/Codes.h"
#include "host/Items.h"

#include <optional>

namespace qx {

class Button;
class ScrollView;

class PackagePanel : public QxBaseNode {
public:
    static constexpr const char* NAME = "PackagePanel";
    static constexpr int COLUMNS = 4;
    static constexpr UnixTime DAY = 86400;

    PackagePanel(Node* adopted, bool wechatLogin) : QxBaseNode(adopted), _wechatLogin(wechatLogin) {}

    void initPacketInfo();
    void handleEquipSlotEquip(EquipResult result);
    void handleEquipSlotUnwield(EquipResult result);

    // Counts, or time that has not yet run out.
    static bool isOwned(const OwnedItem& item, UnixTime now);
    // "%d天%02d时%02d分"; none left reads as nothing at all.
    static std::string timeLeftText(UnixTime secondsLeft);

private:
    void onMemberAsigned() override;
    void initDetailPanel(const OwnedItem& item);
    void selectCell(Node* cell, const OwnedItem& item);
    void onItemBtnClick(const ItemPrototype& prototype);
    // Every cell's mark and the shown item's button, as the user's record has them now.
    void showEquipped();
    Node* cellOf(int itemId) const;

    bool _wechatLogin = false;
    ScrollView* _grid = nullptr;
    std::optional<LayoutTemplate> _cellTemplate;
    std::vector<OwnedItem> _packageList;
    std::vector<std::pair<int, int>> _equipedList;  // slot, item
    Weak<Node> _lastSelected;
    std::optional<OwnedItem> _shown;
};

}  // namespace qx
