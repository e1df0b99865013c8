// The shipping address of a goods prize: the receiver's name and phone, a province, city and district picked from
// lists, and the street. It fills in the address last saved on this device, saves it again and sends the exchange.
#pragma once

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/prize/PrizeRecords.h"

namespace qx {

class ListView;
enum class RequestId : int;

class AddresseeInfoLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/addressee_info_layer.csb";
    static constexpr int PHONE_LENGTH = 11;
    // The street's label stands in for its field until tapped, so it wears the field's colours.
    static constexpr Color PLACEHOLDER{174, 172, 169};
    static constexpr Color WRITTEN{123, 97, 82};

    explicit AddresseeInfoLayer(std::optional<int> prizeId) : DialogBase(RESOURCE_FILENAME), _prizeId(prizeId) {
        setName("AddresseeInfoLayer");
    }

    // Opened for a prize that the player owns; it changes nothing else.
    void showWithPrize() { _forOwnedPrize = true; }
    // Hears which request the saved form sent.
    void onSent(Callback<void(RequestId)> sent) { _sent = std::move(sent); }
    void onClose() override { dismiss(); }

private:
    enum Picker { Province, City, District, PICKERS };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void onTouchEnded(const Touch& touch) override;

    void fill(const Addressee& addressee);
    void showAddressLabel(const std::string& text);
    void toggle(Picker picker);
    void fillList(Picker picker, const Json& places);
    void pick(Picker picker, const Json& place);
    void onAddressEdit(EditBox::EditEvent event);
    void save();

    std::optional<int> _prizeId;
    bool _forOwnedPrize = false;
    Callback<void(RequestId)> _sent;
    EditBox* _name = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _address = nullptr;
    ListView* _lists[PICKERS] = {};
    LayoutTemplate _item;
    std::string _placeholder;
    Json _cities;
    bool _guard = true;
};

}  // namespace qx
