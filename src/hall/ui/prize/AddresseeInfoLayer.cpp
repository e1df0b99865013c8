/*
 * Collects a receiver's address, checks it, stores it on the device and sends it with the prize
 * exchange request. The province list is filled at once, and each pick fills the list one level
 * below; the names shown in the three labels are themselves the values that save reads. The saved
 * address is put in only after the entry animation. The street is shown by a label that swaps
 * places with its edit field during editing. _guard links the edit events to the touch handling,
 * so that putting the keyboard away does not also close the form.
 */
#include "hall/ui/prize/AddresseeInfoLayer.h"

#include "base/Text.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/ui/login/KeyboardShift.h"

namespace qx {

namespace {

// These three arrays are indexed by Picker, so their order has to follow the enum's.
constexpr const char* LISTS[] = {"province_list", "city_list", "district_list"};
constexpr const char* TEXTS[] = {"province_text", "city_text", "district_text"};
constexpr const char* BUTTONS[] = {"province_btn", "city_btn", "district_btn"};
constexpr float PHONE_SHIFT = 30;
constexpr float ADDRESS_SHIFT = 50;

const Json& firstCountry() { return theConfigMgr->getGeographyJson()[0]; }

}  // namespace

void AddresseeInfoLayer::onMemberAsigned() {
    _name = child<EditBox>("name_field");
    _phone = child<EditBox>("phone_field");
    _phone->setMaxLength(PHONE_LENGTH);
    _phone->setInputMode(EditBox::InputMode::Phone);
    _address = child<EditBox>("address_field");
    // The label's own text from the layout is kept here, since showAddressLabel overwrites it with
    // the written address.
    _placeholder = child<qx::Text>("address_text")->text();
    for (int picker = 0; picker < PICKERS; ++picker) {
        _lists[picker] = child<ListView>(LISTS[picker]);
        // save reads these labels as the chosen places, so any text from the layout must go, or it
        // would count as a choice.
        setText(TEXTS[picker], "");
    }
    _item = takeTemplate(child("list_item"));
    fillList(Province, firstCountry()["Provinces"]);
}

void AddresseeInfoLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    onClick("save_btn", [this] { save(); });
    for (int picker = 0; picker < PICKERS; ++picker)
        onClick(BUTTONS[picker], [this, picker] { toggle(Picker(picker)); });
    onClick("address_text", [this] {
        _address->setVisible(true);
        _address->beginEditing();
    });
    // Return clears the guard, which makes onTouchEnded ignore the next touch outside the form.
    // The lambda is copied into the handlers below because they outlive this method.
    const auto returned = [this](EditBox::EditEvent event) {
        if (event == EditBox::EditEvent::Return) _guard = false;
    };
    _name->onEdit({this, returned});
    _phone->onEdit({this, [this, returned](EditBox::EditEvent event) {
                        shiftForKeyboard(_rootNode, event, PHONE_SHIFT);
                        returned(event);
                    }});
    _address->onEdit({this, [this, returned](EditBox::EditEvent event) {
                          shiftForKeyboard(_rootNode, event, ADDRESS_SHIFT);
                          onAddressEdit(event);
                          returned(event);
                      }});
}

void AddresseeInfoLayer::onEnter() {
    showEnterAnimation(_rootNode, {this, [this] { onEnterTransitionFinish(); }});
}

void AddresseeInfoLayer::onEnterTransitionFinish() {
    theConfigMgr->loadUserConfigValue();
    const std::string saved = theConfigMgr->getStringUserConfig(CONFIG_STRING_ADDRESSEE_DETAIL);
    if (!saved.empty()) fill(Addressee::decode(saved));
    // This runs without a saved address too: an empty text brings up the placeholder in its own
    // colour.
    showAddressLabel(_address->text());
}

void AddresseeInfoLayer::fill(const Addressee& addressee) {
    _address->setText(addressee.address);
    _name->setText(addressee.name);
    _phone->setText(addressee.phone);
    setText(TEXTS[Province], addressee.province);
    setText(TEXTS[City], addressee.city);
    setText(TEXTS[District], addressee.district);
}

void AddresseeInfoLayer::showAddressLabel(const std::string& text) {
    auto* label = child<qx::Text>("address_text");
    label->setVisible(true);
    label->setText(text.empty() ? _placeholder : text);
    label->setTextColor(text.empty() ? PLACEHOLDER : WRITTEN);
}

void AddresseeInfoLayer::toggle(Picker picker) {
    // At most one list is open afterwards. With the city list open, toggling the province opens
    // that and closes the city; toggling the city again closes all three.
    for (int other = 0; other < PICKERS; ++other)
        _lists[other]->setVisible(other == picker && !_lists[other]->isVisible());
}

void AddresseeInfoLayer::fillList(Picker picker, const Json& places) {
    ListView* list = _lists[picker];
    list->removeAllItems();
    if (picker == City) _cities = places;
    for (const Json& place : places.items()) {
        auto* item = static_cast<qx::Text*>(_item.make());
        item->setText(place["Name"].asString());
        item->setName("place_" + place["Name"].asString());
        // The handler holds its own copies of the place and the picker, as the loop's reference is
        // gone by the time a row is tapped.
        onClick(item, [this, picker, place] { pick(picker, place); });
        list->addItem(item);
    }
    list->arrange();
    list->scrollToStart();
}

void AddresseeInfoLayer::pick(Picker picker, const Json& place) {
    setText(TEXTS[picker], place["Name"].asString());
    _lists[picker]->setVisible(false);
    // A pick rebuilds only lists below its own, so the tapped row, whose handler is still running,
    // is not removed under it. The lower texts are blanked as well, so a city or district of the
    // former choice cannot be saved with the new one.
    if (picker == Province) {
        fillList(City, place["Cities"]);
        setText(TEXTS[City], "");
        _lists[District]->removeAllItems();
        setText(TEXTS[District], "");
    } else if (picker == City) {
        fillList(District, place["Districts"]);
        setText(TEXTS[District], "");
    }
}

void AddresseeInfoLayer::onAddressEdit(EditBox::EditEvent event) {
    if (event == EditBox::EditEvent::Began) setShown("address_text", false);
    // Return and Ended are handled alike, and handling both for one edit does no harm, since the
    // second only shows the same text again.
    if (event != EditBox::EditEvent::Return && event != EditBox::EditEvent::Ended) return;
    _address->setVisible(false);
    showAddressLabel(_address->text());
}

// A touch that closes an open list, or the one that put the keyboard away, only does that.
void AddresseeInfoLayer::onTouchEnded(const Touch& touch) {
    // An open list gets the touch first: a touch outside it closes the list, and the form stays
    // even if the touch was also outside the form.
    for (ListView* list : _lists)
        if (list->isVisible() && !list->worldBox().contains(touch.location)) {
            list->setVisible(false);
            _guard = true;
            return;
        }
    // After Return the guard is false, so the first touch outside the background only sets it
    // again, and the second one closes the form.
    if (!child("bg_img")->worldBox().contains(touch.location) && _guard) return onClose();
    _guard = true;
}

void AddresseeInfoLayer::save() {
    // Without a prize there is nothing to exchange, so the button neither stores nor sends the
    // address.
    if (!_prizeId) return;
    const Addressee addressee{.address = _address->text(),
                              .name = _name->text(),
                              .phone = _phone->text(),
                              .province = child<qx::Text>(TEXTS[Province])->text(),
                              .city = child<qx::Text>(TEXTS[City])->text(),
                              .district = child<qx::Text>(TEXTS[District])->text()};
    // Name and phone are both required, but one of the four address parts is enough: a province
    // alone passes with an empty street.
    if (addressee.name.empty() || addressee.phone.empty() ||
        (addressee.address.empty() && addressee.province.empty() && addressee.city.empty() &&
         addressee.district.empty()))
        return showToast(ClientString::STRING_INFOR_INCOMPLETE);
    // The field already caps the input at PHONE_LENGTH, so this check makes the length exact: 10
    // characters are refused, 11 pass.
    if (utf8::length(addressee.phone) < static_cast<std::size_t>(PHONE_LENGTH))
        return showToast(ClientString::STRING_WRONG_MOBILE_NUMBER);
    // The address is stored before the request goes out, so it is there next time whatever the
    // answer is.
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_ADDRESSEE_DETAIL, addressee.encode());
    const RequestId sent = theMicroServiceApi->requestPrizeExchange(
        *_prizeId, {.address = addressee.joined(), .name = addressee.name, .phone = addressee.phone});
    // The listener gets the request's id, by which it can tell this answer from others. It is
    // called before the form leaves its parent, while the form's members are surely still alive.
    if (_sent) _sent(sent);
    removeFromParent();
}

}  // namespace qx
