// The guardian's commitment letter of a monthly limit's raise: the amount, the guardian's identity number, his mobile
// number and the SMS code sent to it, checked by the service before the confirmation opens.
#pragma once

#include "hall/ui/shop/rechargeLimit/AmountDialog.h"

#include <optional>
#include <string_view>

namespace qx {
class EditBox;
struct MApiOutput;
}  // namespace qx

namespace qx::rechargeLimit {

class CommitmentLetterLayer : public AmountDialog {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/rechargeLimit/commitment_letter_layer.csb";
    static constexpr int ID_NUMBER_LENGTH = 18;
    static constexpr int PHONE_LENGTH = 11;
    static constexpr int CODE_LENGTH = 11;
    static constexpr int WAIT_SECONDS = 30;

    CommitmentLetterLayer(std::int64_t remainingLimit, std::string idNumber, std::string realName)
        : AmountDialog(RESOURCE_FILENAME, remainingLimit), _idNumber(std::move(idNumber)),
          _realName(std::move(realName)) {}

    // The complaint about the entries, in the order that the letter checks them; none when they may be sent.
    static std::optional<std::string_view> checkPhone(std::string_view phone);
    static std::optional<std::string_view> checkEntries(std::string_view idNumber, std::string_view phone,
                                                        std::string_view code);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void unregistEvent() override;
    void askCode();
    void tick();
    void confirm();
    void onSmsAnswer(bool ok, const MApiOutput& answer);
    void onChecked(bool ok, const MApiOutput& answer);

    std::string _idNumber;
    std::string _realName;
    EditBox* _id = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _code = nullptr;
    int _seconds = 0;
    TimerId _tick = TimerId::None;
    Commitment _sent;
};

}  // namespace qx::rechargeLimit
