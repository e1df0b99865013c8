/*
 * Lets the user type or draw a nickname, checks it when the edit returns, and sends it for
 * renaming. Random names and rename results arrive as events, listened for from onEnter until the
 * form closes or leaves the scene. Messages about the name go to a single tip line, whose original
 * words are kept so they can be put back. A failed rename leaves the form open for another try.
 */
#include "hall/ui/usercentre/RenameLayer.h"

#include "base/Text.h"
#include "engine/ui/EditBox.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/login/KeyboardShift.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr float KEYBOARD_SHIFT = 75;
constexpr char DELETE_CHARACTER = 127;

bool isControlOrSpace(char c) {
    // Bytes of Chinese characters are 128 and above; as a signed char they would be negative and
    // count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || c == ' ' || c == DELETE_CHARACTER;
}

}  // namespace

// Averages bytes and characters, so an ASCII letter counts 1 and a three-byte Chinese character 2:
// "ab中" has 5 bytes and 3 characters, (5 + 3) / 2 = 4.
std::size_t RenameLayer::nameWidth(std::string_view name) { return (name.size() + utf8::length(name)) / 2; }

// An empty name passes here; rename() catches that case itself.
std::optional<std::string_view> RenameLayer::checkName(std::string_view name) {
    if (std::ranges::any_of(name, isControlOrSpace)) return ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR;
    if (nameWidth(name) > MAX_NAME_WIDTH) return ClientString::MODIFY_NICKNAME_ERR_TOO_LONG;
    return std::nullopt;
}

void RenameLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    _name = child<EditBox>("name_field");
    _name->setMaxLength(MAX_NAME_WIDTH);
    _name->setCapitalizeWords(true);
    _name->setPlaceholderColor(HallUIDefine::Color::INPUT_FRONT_COLOR);
    TextStyle style = _name->style();
    style.color = HallUIDefine::Color::INPUT_COLOR;
    _name->setStyle(style);
    _name->onEdit({this, [this](EditBox::EditEvent event) {
                       shiftForKeyboard(_rootNode, event, KEYBOARD_SHIFT);
                       if (event == EditBox::EditEvent::Return) onNameReturned();
                   }});
    // Read before showTip can overwrite it; later this is the tip for a name without complaint.
    _defaultTip = child<Text>("tip_text")->text();
    child<Widget>("close_btn")->onClick({this, [this] { onClose(); }});
    child<Widget>("cancel_btn")->onClick({this, [this] { onClose(); }});
    onClick("dice_btn", [this] { askRandomName(); });
    onClick("rename_btn", [this] { rename(); });
}

void RenameLayer::onEnter() {
    listen(EVENT_MODIFY_NICKNAME, [this](ModifyNicknameResult code) { onAnswer(code); });
    listen(EVENT_RANDOM_NICK_NAME, [this](bool ok, const std::string& name) {
        // Both buttons were disabled while the request ran, so they come back before the result is
        // looked at; a failure must not leave them dead.
        child<Widget>("dice_btn")->setEnabled(true);
        child<Widget>("rename_btn")->setEnabled(true);
        if (!ok) return showToast(ClientString::STRING_CONNECT_FAILED);
        _name->setText(name);
        showTip(_defaultTip);
    });
    showEnterAnimation(_rootNode);
}

void RenameLayer::onExit() {
    // Sent on leaving the scene rather than in onClose, because a successful rename removes the
    // form without onClose. The guide that opens this form waits for it to show its panel again.
    theHallEventMgr->sendUiHandler(EVENT_RENAME_LAYER_CLOSE);
    hallEventBus().off(this);
}

void RenameLayer::onClose() {
    // Stops listening before the animation, so a late answer does not act on a form that is
    // already closing.
    hallEventBus().off(this);
    runCloseAnimationAndRemove(_rootNode);
}

// The touch that ends an edit by "return" closes nothing.
void RenameLayer::onTouchEnded(const Touch& touch) {
    // Reads the flag and resets it in one step, so just one touch is swallowed after a return and
    // the next one outside the panel closes the form.
    if (!std::exchange(_bEditClose, true)) return;
    if (!child("bg_img")->worldBox().contains(touch.location)) onClose();
}

void RenameLayer::onNameReturned() {
    _bEditClose = false;
    const auto complaint = checkName(_name->text());
    showTip(complaint.value_or(_defaultTip));
    // A name with a complaint cannot be sent until a return with a valid one, or a random name's
    // answer, enables the button again.
    child<Widget>("rename_btn")->setEnabled(!complaint);
}

void RenameLayer::askRandomName() {
    child<Widget>("dice_btn")->setEnabled(false);
    child<Widget>("rename_btn")->setEnabled(false);
    theQxApiRequest->requestRandomNickName();
}

void RenameLayer::rename() {
    const std::string name = _name->text();
    if (name.empty()) return showTip(ClientString::STRING_INPUT_NICKNAME);
    thePlazaSession->SendModifyNickname(name);
}

void RenameLayer::showTip(std::string_view words) { setText("tip_text", words); }

void RenameLayer::onAnswer(ModifyNicknameResult code) {
    switch (code) {
    case MODIFY_NICKNAME_ERR_SUCCESS: removeFromParent(); return showToast(ClientString::MODIFY_NICKNAME_ERR_SUCCESS);
    case MODIFY_NICKNAME_ERR_NO_ITEM:
        showTip(ClientString::MODIFY_NICKNAME_ERR_NO_ITEM);
        // Lacking the card, the user is asked whether to get one; agreeing opens its details,
        // provided the item is known.
        MessageBoxLayer::confirm(std::string(ClientString::STRING_GET_NICKNAME_CARD),
                                 {this, [] {
                                      if (theObjectMgr->FindItemPrototype(HallConstants::ITEM_RENAME_CARD))
                                          ROUTE_PROP_DETAILS.open(HallConstants::ITEM_RENAME_CARD);
                                  }});
        return;
    case MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR: return showTip(ClientString::MODIFY_NICKNAME_ERR_HAS_INVALID_CHAR);
    case MODIFY_NICKNAME_ERR_TOO_LONG: return showTip(ClientString::MODIFY_NICKNAME_ERR_TOO_LONG);
    case MODIFY_NICKNAME_ERR_EXIST: return showTip(ClientString::MODIFY_NICKNAME_ERR_EXIST);
    case MODIFY_NICKNAME_ERR_FAILED: return showTip(ClientString::MODIFY_NICKNAME_ERR_FAILED);
    }
}

}  // namespace qx
