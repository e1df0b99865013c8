// The user agreement and the privacy policy as web pages; confirming one tells the login scene by the bus.
#pragma once

#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ConsentLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/user_agreement_layer.csb";

    void onClose() override { dismiss(); }

protected:
    // The address is read at the first opening of the page in a run, and kept for the run.
    ConsentLayer(std::string pageName, std::string (*address)(), const HallEvent<>& agreed, std::string title = {})
        : _pageName(std::move(pageName)), _address(address), _agreed(agreed), _title(std::move(title)) {}

private:
    void onInit() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void onOk();
    std::string pageAddress() const;

    std::string _pageName;
    std::string (*_address)();
    const HallEvent<>& _agreed;
    std::string _title;
};

class AgreementLayer : public ConsentLayer {
public:
    AgreementLayer();
};

class PrivacyLayer : public ConsentLayer {
public:
    static constexpr const char* TITLE = "images/UserAgreement/privacyclause_title.png";
    PrivacyLayer();
};

}  // namespace qx
