// The shop's item pages: the items for sale, the head frames or card faces, and the table scenes, each a grid of rows
// that opens the item's detail dialog (a scene opens its preview); and the full-screen preview of a table scene.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "host/Items.h"

#include <optional>

namespace qx {

class TableView;

// One row of a grid: a copy of the template's row with its slot "item_node" repeated across the width.
class RechargeItemCell : public Node {
public:
    RechargeItemCell(Size size, int perRow, const LayoutTemplate& row);

    // The gap between two slots of a row that begins x1 in and holds slots of width w.
    static float gapFor(float width, float x1, float slotWidth, int perRow);
    // Calls fill for each slot with its position in the list, from 1.
    void updateCell(const std::function<void(Node* slot, int position)>& fill, int row);

private:
    void onCreate() override;

    Size _size;
    int _perRow;
    const LayoutTemplate& _row;
    std::vector<Node*> _slots;
};

class RechargeItemPanel : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_item_panel.csb";
    static constexpr float NARROW_WIDTH = 1150;
    static constexpr int COLUMNS = 4;
    static constexpr int NARROW_COLUMNS = 3;
    static constexpr float ROW_EXTRA = 38;
    static constexpr float GRID_SHIFT = 8;
    static constexpr std::size_t LONG_NAME = 7;
    static constexpr float LONG_NAME_FONT_SIZE = 20;

    explicit RechargeItemPanel(Size size) : QxBaseLayer(RESOURCE_FILENAME), _size(size) {}

    const std::vector<ItemPrototype>& items() const { return _items; }
    static int rowsFor(std::size_t items, int perRow) { return static_cast<int>((items + perRow - 1) / perRow); }
    // The icon of an item, or the shared picture when it has none of its own.
    static std::string iconOf(const ItemPrototype& item);
    // For sale in the shop: the rename card is left out where it may not be bought.
    static bool checkIsOnSale(const ItemPrototype& item, bool inGame = false);
    // The full shop hides the rename card where the switch says so or the player came through WeChat; the compact
    // shop at the table hides it only for a WeChat login while the switch is off.
    static bool renameCardHidden(bool inGame, bool switchSet, bool wechatLogin) {
        return inGame ? wechatLogin && !switchSet : switchSet || wechatLogin;
    }

protected:
    // The list of the page, sorted by the items' keys.
    virtual std::vector<ItemPrototype> makeList() const = 0;
    // A tap on a slot, or on its buy button.
    virtual void onSlotClicked(int position, bool onBuyButton);
    void openDetails(const ItemPrototype& item);
    void reload();

    bool _inGame = false;

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onEnter() override;
    void onExit() override;
    void fillSlot(Node* slot, int position);
    bool guard();

    Size _size;
    int _perRow = COLUMNS;
    std::vector<ItemPrototype> _items;
    TableView* _grid = nullptr;
    std::optional<LayoutTemplate> _row;
    bool _interveneCd = false;
    float _titleFontSize = 0;
};

class RechargePropPanel : public RechargeItemPanel {
public:
    using RechargeItemPanel::RechargeItemPanel;
    // The compact shop's page, which marks hot items and prices in wealth with the wealth icon whatever the
    // happy-bean switch says.
    struct InGame {};
    RechargePropPanel(InGame, Size size) : RechargeItemPanel(size) { _inGame = true; }

private:
    std::vector<ItemPrototype> makeList() const override;
};

class RechargeDressUpPanel : public RechargeItemPanel {
public:
    // Kind 1 shows the head frames, any other the card faces.
    RechargeDressUpPanel(Size size, int kind) : RechargeItemPanel(size), _kind(kind) {}

private:
    std::vector<ItemPrototype> makeList() const override;
    int _kind;
};

class RechargeScenePanel : public RechargeItemPanel {
public:
    using PreviewCallback = Callback<void(const std::vector<ItemPrototype>& scenes, int index)>;
    using RechargeItemPanel::RechargeItemPanel;

    void setScenePreviewCallBack(PreviewCallback callback) { _scenePreviewCallBack = std::move(callback); }

private:
    std::vector<ItemPrototype> makeList() const override;
    void onSlotClicked(int position, bool onBuyButton) override;
    PreviewCallback _scenePreviewCallBack;
};

// A table scene at full size, with arrows through the scene page's list and the button that buys it.
class RechargeScenePreviewLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_scene_preview_layer.csb";

    RechargeScenePreviewLayer(std::vector<ItemPrototype> scenes, int index)
        : QxBaseLayer(RESOURCE_FILENAME), _scenes(std::move(scenes)), _idx(index) {}

    void chooseSceneByIdx(int index);
    int index() const { return _idx; }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void showScene(const ItemPrototype& scene);
    void updateBuyInfo(const ItemPrototype& scene);

    std::vector<ItemPrototype> _scenes;
    int _idx;
};

}  // namespace qx
