// The real-name form: a name and an identity number go to the micro-service, and the form closes once it takes them.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>
#include <string_view>

namespace qx {

class EditBox;
struct MApiOutput;

class CertificationLayer : public DialogBase {
public:
    static constexpr const char* NAME = "CertificationLayer";
    static constexpr std::size_t FIELD_LENGTH = 18;
    static constexpr std::size_t ID_NUMBER_BYTES = 18;

    CertificationLayer() : DialogBase(HallUIDefine::Csb::CERTIFICATION_LAYER) { setName(NAME); }

    // The complaint about the entries, or none when they may be sent.
    static std::optional<std::string_view> checkEntries(std::string_view realName, std::string_view idNumber);

    void onClose() override { dismiss(); }

protected:
    void registEvent() override;
    // The service took the name: this form closes.
    virtual void onVerified() { removeFromParent(); }
    void showNoAnswer();
    std::string enteredName() const;
    std::string enteredNumber() const;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    // Touches outside the form do nothing.
    void onTouchEnded(const Touch&) override {}
    void confirm();
    void onAnswer(bool ok, const MApiOutput& answer);

    EditBox* _name = nullptr;
    EditBox* _number = nullptr;
};

}  // namespace qx
