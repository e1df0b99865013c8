/*
 * Fills a list with broadcasts and sends new ones. After the box has entered, it copies the tail
 * of the log that TrumpetLayer keeps, while the event listener adds rows as they arrive; both go
 * through addLine. Sending passes the checks in send, then a confirmation, then goes to the
 * session under a waiting cover. The horn's item update ends that wait: onHornUpdate lifts the
 * cover, empties the input and lets the same text go again.
 */
#include "hall/ui/broadcast/PlazaMessageLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/broadcast/TrumpetLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

#include <cmath>

namespace qx {

using namespace HallEventType;

namespace {

constexpr int HORN = HallConstants::ITEM_BIG_HORN;
constexpr double HALF = 2;

}  // namespace

// An ASCII letter gives (1 + 1) / 2 = 1 and a three-byte character (3 + 1) / 2 = 2; a four-byte
// one gives 2.5, hence the double.
double PlazaMessageLayer::textWidth(std::string_view text) {
    return static_cast<double>(text.size() + utf8::length(text)) / HALF;
}

std::string PlazaMessageLayer::brokenInTwo(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    // The loop below steps back to the first byte of a character: three characters of three bytes
    // start at 9 / 2 = 4 and end at 3. Empty text stays at 0 and is not indexed.
    std::size_t cut = text.size() / 2;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & CONTINUATION_MASK) == CONTINUATION) --cut;
    return std::string(text.substr(0, cut)) + "\n" + std::string(text.substr(cut));
}

void PlazaMessageLayer::onMemberAsigned() {
    _list = child<ListView>("message_list");
    _row = takeTemplate(child("message_log"));
    _edit = child<EditBox>("message_textfield");
    _edit->setMaxLength(MAX_CHARACTERS);
    setShown("temp_text", false);
    setShown("text_count", false);
    setText("horn_count", "0");
}

void PlazaMessageLayer::onLinkBtnCallBack() {
    onClick("back_btn", [this] { dismiss(); });
    onClick("buy_horn_btn", [this] { buyHorn(); });
    onClick("send_out_btn", [this] { send(); });
    _edit->onEdit({this, [this](EditBox::EditEvent event) {
                       if (event != EditBox::EditEvent::Ended && event != EditBox::EditEvent::Return) return;
                       // Halved once more, so five ASCII letters show as 2 and five three-byte
                       // characters as 5.
                       const auto count = static_cast<int>(std::floor(textWidth(_edit->text()) / HALF));
                       setText("text_count", format("{}/{}", count, MAX_CHARACTERS / 2));
                       setShown("text_count", true);
                   }});
}

void PlazaMessageLayer::registEvent() {
    listen(EVENT_PLAZA_MESSAGE, [this](MsgType type, unsigned flags, const std::string& text) {
        if ((flags & MSG_FLAG_SHOW_SCROLLER) != 0) addLine(type, text);
        _list->scrollToEnd();
    });
}

void PlazaMessageLayer::onEnterTransitionFinish() {
    const auto& log = TrumpetLayer::messageLog().plazaMessageLog;
    // With 30 entries this starts at 8; the test keeps the unsigned subtraction from wrapping on a
    // shorter log.
    const std::size_t first = log.size() > SHOWN_LOG ? log.size() - SHOWN_LOG : 0;
    for (std::size_t at = first; at < log.size(); ++at) addLine(static_cast<MsgType>(log[at].msgType), log[at].context);
    _list->scrollToEnd();
    showHorns();
    listen(EVENT_ITEM_UPDATE, [this](int itemId) {
        if (itemId == HORN) onHornUpdate();
    });
}

void PlazaMessageLayer::onClose() { dismiss(); }

void PlazaMessageLayer::addLine(MsgType type, const std::string& text) {
    // Only system texts reach the set, so a repeated one is listed once, while other types may
    // repeat.
    if (type == MSG_TYPE_SYSTEM && !_systemTexts.insert(text).second) return;
    Node* row = _row.make();
    auto* words = seek<Text>(row, "message_text");
    const bool split = type == MSG_TYPE_ITEM_USE && utf8::length(text) > SPLIT_LENGTH;
    words->setText(split ? brokenInTwo(text) : text);
    // Measured after setText, because the height depends on the words. A 40-point row with
    // 20-point lines and 40 points of words becomes 60; shorter words leave the template's height.
    const float height = std::max(row->contentSize().height, words->contentSize().height + row->contentSize().height -
                                                                 words->style().lineHeight());
    row->setContentSize({row->contentSize().width, height});
    seek(row, "play_flag")->setVisible(type == MSG_TYPE_ITEM_USE);
    seek(row, "system_flag")->setVisible(type == MSG_TYPE_SYSTEM);
    _list->addItem(row);
}

void PlazaMessageLayer::showHorns() {
    const OwnedItem* horn = theMyself->GetItemByID(HORN);
    const int count = horn ? horn->count : 0;
    setText("horn_count", std::to_string(std::min(count, MAX_SHOWN_HORNS)));
}

void PlazaMessageLayer::send() {
    const OwnedItem* horn = theMyself->GetItemByID(HORN);
    if (!horn || horn->count == 0) {
        // The question, nearly as large as this box, stands alone over the lobby rather than inside its frame.
        yieldPanel("message_bg_img", MessageBoxLayer::confirm(std::string(ClientString::STRING_PLAZA_MESSAGE_NO_HORN),
                                                              {this, [this] { buyHorn(); }}));
        return;
    }
    const std::string text = _edit->text();
    // Ignores another press with the text just sent, until onHornUpdate resets _lastSent.
    if (_lastSent && text == *_lastSent) return;
    // 45 three-byte characters measure 90 and pass; 46 measure 92 and are refused, though they are
    // fewer than MAX_CHARACTERS.
    if (textWidth(text) > MAX_WIDTH) return showToast(ClientString::STRING_PLAZA_MESSAGE_STRING_LEN_LONG);
    if (text.empty()) return showToast(ClientString::STRING_PLAZA_MESSAGE_MSG_EMPTY);
    // The callback holds its own copy, so what goes out is the text that was confirmed, whatever
    // the input holds by then.
    MessageBoxLayer::confirm(std::string(ClientString::STRING_PLAZA_MESSAGE_SEND_OUT_TIP),
                             {this, [this, text] {
                                  busy(true);
                                  thePlazaSession->SendSpeakOverAll(text);
                                  _lastSent = text;
                              }});
}

void PlazaMessageLayer::buyHorn() {
    if (theObjectMgr->FindItemPrototype(HORN)) ROUTE_PROP_DETAILS.open(HORN);
}

// Runs on an update of the horn item whatever its cause, so a draft in the input is cleared then
// too.
void PlazaMessageLayer::onHornUpdate() {
    _lastSent = std::string();
    setShown("text_count", false);
    busy(false);
    showHorns();
    _edit->setText("");
}

void PlazaMessageLayer::busy(bool shown) { theGameClientLibUtil->showWaitingLayer(child("message_panel"), shown); }

}  // namespace qx
