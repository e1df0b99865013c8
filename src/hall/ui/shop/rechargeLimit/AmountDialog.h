// What the guardian's letter and the confirmation of a monthly limit's raise share: the steps of the raise, what one
// step hands the next, and the amount field with its drop-down list of the steps that the limit may still go up by.
#pragma once

#include "engine/Geometry.h"
#include "hall/ui/base/DialogBase.h"

#include <cstdint>
#include <string>

namespace qx::rechargeLimit {

// One step of the raise, in yuan; the choices are one to four steps.
inline constexpr int LIMIT_LV_NUM = 2000;
inline constexpr int CHOICES = 4;

// On the official package the guardian proves himself by real name and an SMS code; elsewhere the player confirms.
bool isOfficialPackage();

// What the letter hands the confirmation once the guardian is checked.
struct Commitment {
    int amount = LIMIT_LV_NUM;
    std::string idNumber;
    std::string realName;
    std::string phoneNumber;
};

class AmountDialog : public DialogBase {
public:
    explicit AmountDialog(std::string_view layoutPath, std::int64_t remainingLimit)
        : DialogBase(layoutPath), _remainingLimit(remainingLimit) {}

    void onClose() override { dismiss(); }

protected:
    // Choice i (named prefix + i) shows and sets i steps, and is refused, drawn in the given grey, above the limit.
    void linkAmountList(std::string_view itemPrefix, Color refusedColour, bool greyRefusedItems);
    // Whether a tap on the amount field opens the list.
    void setAmountChangeable(bool changeable);
    void toggleList();
    void setAmount(int amount);
    int amount() const { return _amount; }
    std::int64_t remainingLimit() const { return _remainingLimit; }

private:
    void onEnter() override { showEnterAnimation(_rootNode); }
    void onTouchEnded(const Touch&) override {}
    void markChosen();

    std::int64_t _remainingLimit = 0;
    int _amount = LIMIT_LV_NUM;
    bool _changeable = true;
    std::string _itemPrefix;
};

}  // namespace qx::rechargeLimit
