/*
 * Maps pop-up events to their names in the file and back through one table, searched from either
 * side.
 */
#include "hall/config/PopItem.h"

#include <algorithm>
#include <utility>

namespace qx {

namespace {

// Names are matched with their exact case, and "UpdatedVersion" is the one that starts with a
// capital.
constexpr std::pair<PopEvent, std::string_view> POP_EVENT_NAMES[] = {
    {PopEvent::Activity, "activity"},
    {PopEvent::SignIn, "signIn"},
    {PopEvent::Task, "task"},
    {PopEvent::Lottery, "lottery"},
    {PopEvent::Guide, "guide"},
    {PopEvent::GuestAccountTip, "guestAccountTip"},
    {PopEvent::BindTip, "bindTip"},
    {PopEvent::TodayRecord, "todayRecord"},
    {PopEvent::PromotionGame, "promotionGame"},
    {PopEvent::UpdatedVersion, "UpdatedVersion"},
    {PopEvent::ModifyUserInfo, "modifyUserInfo"},
    {PopEvent::DigitalSignIn, "digitalSignIn"},
    {PopEvent::VivoPrivileged, "vivoPrivileged"},
    {PopEvent::Advertising, "advertising"},
    {PopEvent::RealNameTask, "realNameTask"},
};

}  // namespace

std::string_view popEventName(PopEvent event) {
    // The search result is used without a check for the end, so every value of PopEvent must have
    // a row in the table. Add the row together with the enum value.
    return std::ranges::find(POP_EVENT_NAMES, event, &std::pair<PopEvent, std::string_view>::first)->second;
}

std::optional<PopEvent> popEventNamed(std::string_view name) {
    const auto found = std::ranges::find(POP_EVENT_NAMES, name, &std::pair<PopEvent, std::string_view>::second);
    return found == std::end(POP_EVENT_NAMES) ? std::nullopt : std::optional(found->first);
}

}  // namespace qx
