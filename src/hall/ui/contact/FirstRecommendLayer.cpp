/*
 * Asks for recommended players on entering and draws the answers as a grid of three by three.
 * Answers come as an event without data: onAnswer reads the shared contact store, merges it into
 * _people and redraws. Both the grid and the add-all button work from _people, so whatever changes
 * that list must redraw the grid to keep the two in step.
 */
#include "hall/ui/contact/FirstRecommendLayer.h"

#include "base/Text.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/contact/ContactCards.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr std::size_t MOST_HELD = 8;
constexpr std::size_t APPENDED = 3;

}  // namespace

void FirstRecommendLayer::onMemberAsigned() {
    _list = child<ListView>("listView_people");
    _row = takeTemplate(child("panel_example"));
}

void FirstRecommendLayer::onLinkBtnCallBack() {
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_changeBatch", [this] { changeBatch(); });
    onClick("btn_addAll", [this] { addAll(); });
}

void FirstRecommendLayer::onEnter() {
    WaitingLayer::show(true);
    showEnterAnimation(_rootNode);
    // Listening starts before the request goes out, so its answer finds the listener in place.
    listen(HallEventType::EVENT_GET_SYS_RECOMMEND_LIST, [this] { onAnswer(); });
    theMicroServiceApi->requestGetSysRecommendList(RecommendCnt);
}

// Any answer that arrives while the grid is shown, whoever asked, adds to it, up to nine.
void FirstRecommendLayer::onAnswer() {
    const auto& users = QxClientLogic::contacts().recommendUsers;
    if (_people.size() <= MOST_HELD) {
        // Fewer than six held are replaced by the whole answer; from six on, up to three of it are
        // appended. Six held and an answer of six make nine, and later answers then change
        // nothing.
        if (_people.size() < static_cast<std::size_t>(RecommendCnt))
            _people = users;
        else
            _people.insert(_people.end(), users.begin(), users.begin() + std::min(APPENDED, users.size()));
    }
    // Runs even when the answer added nobody, since the waiting layer was put up when the request
    // was sent.
    WaitingLayer::show(false);
    drawGrid();
}

// Each drawing starts from the first person held.
void FirstRecommendLayer::drawGrid() {
    _list->removeAllItems();
    std::size_t next = 0;
    for (int row = 0; row < ROWS; ++row) {
        Node* line = _row.make();
        for (int cell = 1; cell <= CELLS_PER_ROW; ++cell) {
            auto* player = seek<Widget>(line, "img_player" + std::to_string(cell));
            // Cells left over are hidden, not removed: with seven people the third row shows only
            // its first cell.
            player->setVisible(next < _people.size());
            if (next >= _people.size()) continue;
            const RecommendedUser& user = _people[next++];
            seek<ImageView>(player, "face_img")->setPicture(theAppDelegateBase->loadFace("", user.face_id));
            // A player without a nickname is shown by his id.
            const std::string name = user.nick_name.empty() ? std::to_string(user.user_id) : user.nick_name;
            seek<Text>(player, "text_name")->setText(text::replaceAll(name, "\r", ""));
            // The handler keeps its own copy of the user, because _people may be cleared or
            // replaced while the cell can still be tapped.
            onClick(player, [this, user] {
                if (Node* card = ROUTE_USER_CARD.create(contact::cardOf(user), {})) addChild(card);
            });
        }
        _list->insertItem(line, _list->itemCount());
    }
}

void FirstRecommendLayer::changeBatch() {
    WaitingLayer::show(true);
    _list->removeAllItems();
    // With nobody held, the next answer replaces the list instead of being appended to it.
    _people.clear();
    theMicroServiceApi->requestGetSysRecommendList(RecommendCnt);
}

void FirstRecommendLayer::addAll() {
    showToast(ClientString::STRING_CONTACT_ALLADD);
    for (const RecommendedUser& user : _people) thePlazaSession->SendAddFriend(user.user_id, "");
    onClose();
}

}  // namespace qx
