// The consent pages: closing stores nothing, confirming sends the consent event once the page has gone.
#include "hall/ui/login/ConsentLayers.h"

#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/EmbeddedPage.h"

namespace qx {

namespace {

using PageAddress = std::function<std::string()>;

std::string agreementAddress() { return theConfigMgr->getUserAgreementUrl(); }
std::string privacyAddress() { return theConfigMgr->getPrivacyUrl(); }

}  // namespace

AgreementLayer::AgreementLayer()
    : ConsentLayer("AgreementLayer", agreementAddress, HallEventType::EVENT_USER_AGREED_AGREEMENT) {}

PrivacyLayer::PrivacyLayer()
    : ConsentLayer("PrivacyLayer", privacyAddress, HallEventType::EVENT_USER_AGREED_PRIVACY, TITLE) {}

// Kept in the registry of the running application, so that a restart reads the address again.
std::string ConsentLayer::pageAddress() const {
    const std::string key = _pageName + ".URL";
    if (const auto* kept = theModules->find<PageAddress>(key)) return (*kept)();
    const std::string address = _address();
    theModules->add<PageAddress>(key, [address] { return address; });
    return address;
}

void ConsentLayer::onInit() {
    setName(_pageName);
    loadRoot(RESOURCE_FILENAME);
    onClick("close_btn", [this] { onClose(); });
    onClick("ok_btn", [this] { onOk(); });
    if (!_title.empty()) {
        auto* title = child<ImageView>("title_img");
        title->setPicture(_title);
    }
    const std::string address = pageAddress();
    if (theConfigMgr->GetPlatform() == Platform::Windows) return;
    if (WebView* page = embedPage(child("web_panel"), {}, {})) page->loadURL(address);
}

void ConsentLayer::onOk() {
    const HallEvent<>& agreed = _agreed;
    dismiss({this, [&agreed] { theHallEventMgr->sendUiHandler(agreed); }});
}

}  // namespace qx
