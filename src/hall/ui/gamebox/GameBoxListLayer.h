// The private rooms that the user created and that are still open, a row each with its code, game, rules, time and
// state. The list follows the host's reports while it is open; a row's tap enters its room, and its share button sends
// an invitation card.
#pragma once

#include "engine/ui/RowsFit.h"
#include "hall/ui/base/DialogBase.h"
#include "host/channel/SharePlugin.h"

namespace qx {

class ListView;
struct GameBoxInfo;

class GameBoxListLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_box_list_layer.csb";
    static constexpr const char* ROW_BACKGROUND = "images/GameBoxList3/item_bg_{}.png";

    explicit GameBoxListLayer(int page) : DialogBase(RESOURCE_FILENAME), _page(page) { setName("GameBoxListLayer"); }

    void onUpdateGameBoxInfo(const GameBoxInfo& info, bool added);
    // The codes of the rows, top to bottom.
    std::vector<int> codes() const;
    void onClose() override { dismiss(); }

    // What the invitation card of a room says.
    static ShareInfo shareInfo(const GameBoxInfo& box, const std::string& gameName);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;

    Node* rowOf(int code) const;
    void setListItem(Node* row, int ordinal, const GameBoxInfo& box, bool full);
    void renumber();
    void showCount();
    void fitRows(std::size_t count);
    void onShareBtnClick(int code);

    int _page;
    Weak<ListView> _list;
    LayoutTemplate _model;
    RowsFit _fit;
    std::string _waitingText;
    std::string _startedText;
};

}  // namespace qx
