// One rule of config/popup.json: a dialog that takes its turn in a pop-up queue.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// The queue that a rule takes its turn in, under its number in the file.
enum class PopType { Major = 1, Minor = 2 };

// The rules that have a command row of their own, and whose dialogs report them by these.
enum class PopEvent {
    Activity,
    SignIn,
    Task,
    Lottery,
    Guide,
    GuestAccountTip,
    BindTip,
    TodayRecord,
    PromotionGame,
    UpdatedVersion,
    ModifyUserInfo,
    DigitalSignIn,
    VivoPrivileged,
    Advertising,
    RealNameTask,
};

// The event's name in the file: "activity", "signIn", ..., "UpdatedVersion", ...
std::string_view popEventName(PopEvent event);
// Nothing for a rule without a row.
std::optional<PopEvent> popEventNamed(std::string_view name);

struct PopItem {
    std::string event;            // the name that the dialog reports when it closes
    std::optional<PopEvent> row;  // the event, when it has a command row
    PopType popType = PopType::Major;
    std::string channel;  // empty or "all": every app channel
    bool onlyGame = false;
    bool isHolding = false;  // comes back for the queue's next run
    std::string url;
    std::string src;
    int sortId = 0;
};

}  // namespace qx
