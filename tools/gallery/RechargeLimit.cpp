// The raise of a minor's monthly recharge limit: the real-name step, the guardian's letter with its amount list and
// its countdown, and the confirmation on the official package and on another channel.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/shop/rechargeLimit/ModifyConfirmLayer.h"

namespace qx::gallery {

namespace {

constexpr std::int64_t REMAINING = 5000;
constexpr const char* OTHER_CHANNEL = "set app.channel HuaWei\nrestart\nlogin";

void openLetter(Driver&) { ROUTE_COMMITMENT_LETTER.open(REMAINING, "110105201203150038", "李小明"); }

}  // namespace

const Entries RECHARGE_LIMIT_ENTRIES{
    {"RechargeLimitCertificationLayer", "login", [](Driver&) { ROUTE_RECHARGE_LIMIT_CERTIFICATION.open(REMAINING); }},
    {"CommitmentLetterLayer", "login", openLetter},
    {"CommitmentLetterLayer.list", "login",
     [](Driver& driver) {
         openLetter(driver);
         driver.run("wait 0.5\ntap imgAmountBg");
     }},
    {"CommitmentLetterLayer.countdown", "login\nserver mobile 13800138000\nrestart\nlogin again",
     [](Driver& driver) {
         openLetter(driver);
         driver.run("wait 0.5\ntap btnGetCode\nwait 3");
     },
     1.5},
    {"ModifyConfirmLayer", "login",
     [](Driver&) {
         const rechargeLimit::Commitment commitment{4000, "110105201203150038", "李小明", "13800138000"};
         theDirector->runningScene()->addChild(create<rechargeLimit::ModifyConfirmLayer>(REMAINING, commitment));
     }},
    {"ModifyConfirmLayer.channel", OTHER_CHANNEL, [](Driver&) { ROUTE_MODIFY_CONFIRM.open(REMAINING); }},
    {"ModifyConfirmLayer.list", OTHER_CHANNEL,
     [](Driver& driver) {
         ROUTE_MODIFY_CONFIRM.open(REMAINING);
         driver.run("wait 0.5\ntap imgAmountBg");
     }},
};

}  // namespace qx::gallery
