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

const Entries WEB_PAGE_ENTRIES{
    {"RulesPage", "", page("/rules"), 2},
    {"UserAgreementPage", "", page("/user-agreement"), 2},
    {"PrivacyPolicyPage", "", page("/privacy-policy"), 2},
    {"CustomerServicePage", "", page("/customer-service.html"), 2},
    {"AccountSecurityPage", "", page("/security/index?site=0"), 2},
    {"SimulatedSms", "", [](Driver&) { local::web::theVerification->sendSms("login", "13800138000"); }},
};

}  // namespace qx::gallery
