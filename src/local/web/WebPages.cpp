// The web pages that the lobby shows in its web view, from res/local/web/.
#include "base/Files.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr const char* FOLDER = "local/web/";

struct Page {
    const char* path;
    const char* file;
    const char* contentType;
};

constexpr Page PAGES[] = {
    {"/user-agreement", "user-agreement.html", "text/html; charset=utf-8"},
    {"/notice/userargeement.html", "user-agreement.html", "text/html; charset=utf-8"},
    {"/privacy-policy", "privacy-policy.html", "text/html; charset=utf-8"},
    {"/rules", "rules.html", "text/html; charset=utf-8"},
    {"/gamerule/{page}", "rules.html", "text/html; charset=utf-8"},
    {"/customer-service.html", "customer-service.html", "text/html; charset=utf-8"},
    {"/security/index", "account-security.html", "text/html; charset=utf-8"},
    {"/activity/summer", "summer-activity.html", "text/html; charset=utf-8"},
    {"/notice/jh.html", "guardian.html", "text/html; charset=utf-8"},
    {"/style.css", "style.css", "text/css; charset=utf-8"},
};

}  // namespace

void addWebPages(Router& router) {
    for (const Page& page : PAGES) {
        router.add("GET", page.path, [page](WebRequest&) {
            const auto body = thePaths->readResource(std::string(FOLDER) + page.file);
            return body ? textAnswer(200, *body, page.contentType) : notFound();
        });
    }
}

void addAllServices(Router& router) {
    addAccountServices(router);
    addLobbyServices(router);
    addFormServices(router);
    addQuestServices(router);
    addMailServices(router);
    addAchievementServices(router);
    addFaceServices(router);
    addMallServices(router);
    addOrderServices(router);
    addRechargeLimitServices(router);
    addPushServices(router);
    addPartnerServices(router);
    addFriendServices(router);
    addSignInServices(router);
    addPrizeServices(router);
    addInvitationServices(router);
    addRedPacketServices(router);
    addRankServices(router);
    addLongSignInServices(router);
    addGameBoxServices(router);
    addLotteryServices(router);
    addMonthCardServices(router);
    addWebPages(router);
}

}  // namespace qx::local::web
