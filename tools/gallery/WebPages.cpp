// The pages that the local web services serve, as the lobby's web frame shows them, and the simulated SMS.
#include "base/Settings.h"
#include "gallery/Gallery.h"
#include "hall/ui/common/WebLayer2.h"
#include "local/web/Verification.h"

namespace qx::gallery {

namespace {

std::function<void(Driver&)> page(const char* path) {
    return [path](Driver&) { WebLayer2::show(theSettings->string("urls.base") + path, 0, 0, "web_page"); };
}

}  // namespace

// Over the login screen once the user has agreed, as a player opens them from its links: the first start's consent
// dialogs would otherwise lie under the frame.
const Entries WEB_PAGE_ENTRIES{
    {"RulesPage", CONSENTED, page("/rules"), 2},
    {"UserAgreementPage", CONSENTED, page("/user-agreement"), 2},
    {"PrivacyPolicyPage", CONSENTED, page("/privacy-policy"), 2},
    {"CustomerServicePage", CONSENTED, page("/customer-service.html"), 2},
    {"AccountSecurityPage", CONSENTED, page("/security/index?site=0"), 2},
    {"SimulatedSms", "", [](Driver&) { local::web::theVerification->sendSms("login", "13800138000"); }},
};

}  // namespace qx::gallery
