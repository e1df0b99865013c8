#include "dravelune/views/seats/GameBeforeToolLayer.h"

#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

constexpr const char* HELD_INFO = "没有抢到不会消耗香炉哦~";
constexpr const char* BOUGHT_INFO = "没有抢到不会花费金蛋哦~";

GameData* table() { return theGameData.get(); }
int held(int itemId) {
    const OwnedItem* item = theMyself ? theMyself->GetItemByID(itemId) : nullptr;
    return item && item->count > 0 ? item->count : 0;
}

}  // namespace

// With counts 0 and 2 the bid sends otherTool; with 0 and 0 it falls back to roomTool, and with 1
// and 5 roomTool still wins.
int GameBeforeToolLayer::toolToSend(int roomTool, int heldRoomTools, int otherTool, int heldOtherTools) {
    if (heldRoomTools > 0) return roomTool;
    return heldOtherTools > 0 ? otherTool : roomTool;
}

void GameBeforeToolLayer::onMemberAsigned() {
    hidePanel();
    auto* list = child<ListView>("list_panel");
    // Taken before the list is emptied, since the row is sought inside that list.
    _model = takeTemplate(seek<Node>(list, "item_layout"));
    list->removeAllItems();
}

void GameBeforeToolLayer::onLinkBtnCallBack() {
    child<Widget>("img_la")->onClick({this, [this] { onExpandListPanel(true); }});
    child<Widget>("img_shou")->onClick({this, [this] { onExpandListPanel(false); }});
}

void GameBeforeToolLayer::registEvent() {
    addEvent(GameEvents::EVENT_USER_READY, this, [this](ViewSeat) { onUserReady(); });
    addEvent(GameEvents::EVENT_USER_LEFT, this, [this](ViewSeat, GameUser*) {
        const GameUser* me = table() ? table()->getMyself() : nullptr;
        if (me && !me->InReady()) rearm();
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] { rearm(); });
    addEvent(GameEvents::EVENT_SHUFFLE_PLAY_END, this, [this] { rearm(); });
    addEvent(GameEvents::EVENT_QIANGCHU_SINGLE, this, [](Chair chair) {
        if (table() && table()->chairToView(chair) == MY_VIEW && theGameConfigMgr)
            postEvent(GameEvents::EVENT_SHOW_TIP, theGameConfigMgr->text("QIANGCHU_BUY_TOOL_TIP"));
    });
    addEvent(GameEvents::EVENT_QIANGCHU_RESULT, this, [this](Chair chair) {
        // The event carries just a chair, so the animation is looked up by the room's own tool id.
        const BurnerRow* row =
            theGameConfigMgr && table() ? theGameConfigMgr->burner(table()->getFirstOutCardToolId()) : nullptr;
        const ViewSeat view = table() ? table()->chairToView(chair) : ViewSeat::INVALID;
        if (!row || !isView(view)) return;
        playAnimation(view, *row);
        playGameEffect(GameSoundMgr::Effect::QIANGCHU);
    });
}

bool GameBeforeToolLayer::isEnoughWealth() const {
    const GameUser* me = table() ? table()->getMyself() : nullptr;
    // Meeting the sum exactly is enough: a room minimum of 1000 and a _toolWealth of 200 pass at
    // 1200.
    return me && table()->getRoomMinScore() + _toolWealth <= me->GetWealth();
}

// A ready event from another seat comes here too, so my own state is checked instead of the
// event's seat. A failed condition also closes a panel that was open.
void GameBeforeToolLayer::onUserReady() {
    GameData* data = table();
    const GameUser* me = data ? data->getMyself() : nullptr;
    if (!me || !me->InReady() || !_needShowPanel || !isEnoughWealth() || !data->isQiangchuMode() ||
        !data->canQiangchu())
        return hidePanel();
    initFirstOutCardTool();
    setShown("node_before_game_anim", true);
    onExpandListPanel(true);
}

void GameBeforeToolLayer::initFirstOutCardTool() {
    GameData* data = table();
    auto* list = child<ListView>("list_panel");
    list->removeAllItems();
    _firstOutCardItemCount = held(data->getFirstOutCardToolId());
    _firstOutCardToolIdNormalItemCount = held(data->getFirstOutCardToolIdNormal());
    Node* item = _model.make();
    auto* price = seek<AtlasText>(item, "atlas_price");
    // Kept from the first row, so that each fill shifts from the same x: 120 becomes 125 when a
    // burner is held and is 120 again when none is.
    if (!_atlasPricePosX) _atlasPricePosX = price->position().x;
    if (const BurnerRow* row = theGameConfigMgr ? theGameConfigMgr->burner(data->getFirstOutCardToolId()) : nullptr) {
        price->setText(format("/{}", row->item.price));
        _toolWealth = row->item.price;
    }
    const int heldTotal = _firstOutCardItemCount + _firstOutCardToolIdNormalItemCount;
    const bool holds = heldTotal > 0;
    seek<Node>(item, "img_glod")->setVisible(!holds);
    price->setPositionX(*_atlasPricePosX + (holds ? HELD_SHIFT : 0));
    setText("txt_info", holds ? HELD_INFO : BOUGHT_INFO);
    // Held burners put their number in place of the price, so 1 and 2 read as /3, and the wealth
    // check then asks for the room minimum alone.
    if (holds) {
        price->setText(format("/{}", heldTotal));
        _toolWealth = 0;
    }
    if (auto* widget = dynamic_cast<Widget*>(item)) widget->onClick({this, [this] { onListPanelClicked(); }});
    list->addItem(item);
}

void GameBeforeToolLayer::onExpandListPanel(bool expanded) {
    setShown("img_shou", expanded);
    setShown("img_bg", expanded);
    setShown("img_la", !expanded);
}

void GameBeforeToolLayer::onListPanelClicked() {
    GameData* data = table();
    if (!data) return;
    hidePanel();
    _needShowPanel = false;
    data->sendUseTool(toolToSend(data->getFirstOutCardToolId(), _firstOutCardItemCount,
                                 data->getFirstOutCardToolIdNormal(), _firstOutCardToolIdNormalItemCount));
}

void GameBeforeToolLayer::playAnimation(ViewSeat view, const BurnerRow& row) {
    Layout* incense = loadLayout(std::string(SPINE_FOLDER) + row.aniName + ".json");
    // The arrays and the node names count from 0: a view numbered 1 reads angle[0] and scale[0]
    // and hangs its incense under player_0.
    const int index = number(view) - 1;
    incense->setRotation(row.angle[index]);
    incense->setScale(row.scale[index]);
    child(format("player_{}", index))->addChild(incense);
    incense->play(row.animation);
    // Sets the flag alone, where rearm() would hide the panel as well.
    _needShowPanel = true;
}

}  // namespace qx::game
