/*
 * Links an amount field to the drop-down list below it for the dialogs derived here. A tap on a
 * list row goes through setAmount, which stores the amount, writes it into the field and moves the
 * tick, and then toggleList flips the list. The ticks are found by the row prefix that
 * linkAmountList stores.
 */
#include "hall/ui/shop/rechargeLimit/AmountDialog.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/config/QxAppHelper.h"

namespace qx::rechargeLimit {

namespace {

constexpr AppChannel OFFICIAL_CHANNEL = AppChannel::Release;
constexpr Color LIST_GREY{150, 150, 150};

}  // namespace

bool isOfficialPackage() { return theQxAppHelper->isAppChannel(OFFICIAL_CHANNEL); }

void AmountDialog::linkAmountList(std::string_view itemPrefix, Color refusedColour, bool greyRefusedItems) {
    _itemPrefix = itemPrefix;
    setShown("imgListBg", false);
    onClick("imgAmountBg", [this] {
        if (_changeable) toggleList();
    });
    onClick("imgListBg", [this] { toggleList(); });
    // With 5000 left, the rows for 2000 and 4000 can be tapped, while 6000 and 8000 are disabled
    // and drawn as refused.
    for (int choice = 1; choice <= CHOICES; ++choice) {
        const std::string name = std::string(itemPrefix) + std::to_string(choice);
        const int amount = choice * LIMIT_LV_NUM;
        auto* item = child<Widget>(name);
        auto* label = child<Text>(name + "/numAmount");
        label->setText(std::to_string(amount));
        const bool allowed = _remainingLimit >= amount;
        item->setEnabled(allowed);
        if (!allowed) {
            label->setTextColor(refusedColour);
            if (greyRefusedItems) item->setColor(LIST_GREY);
        }
        onClick(item, [this, amount] {
            setAmount(amount);
            toggleList();
        });
    }
    // An amount set before the rows were linked gets its tick here.
    markChosen();
}

void AmountDialog::setAmountChangeable(bool changeable) {
    // The field's tap handler reads this flag at each tap, so this may be called before or after
    // linkAmountList.
    _changeable = changeable;
    setShown("imgTag", changeable);
    child<Widget>("imgAmountBg")->setEnabled(changeable);
}

void AmountDialog::toggleList() {
    auto* list = child("imgListBg");
    list->setVisible(!list->isVisible());
    child<ImageView>("imgTag")->setFlippedY(list->isVisible());
}

void AmountDialog::setAmount(int amount) {
    _amount = amount;
    setText("imgAmountBg/numAmount", std::to_string(amount));
    markChosen();
}

// The list ticks the amount that the field shows, so that its rows read as the choices of that field.
void AmountDialog::markChosen() {
    // setAmount may run before linkAmountList, when no row names can be built yet.
    if (_itemPrefix.empty()) return;
    for (int choice = 1; choice <= CHOICES; ++choice)
        setShown(_itemPrefix + std::to_string(choice) + "/imgChosen", choice * LIMIT_LV_NUM == _amount);
}

}  // namespace qx::rechargeLimit
