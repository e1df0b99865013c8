// The dialogs that the pop-up queue and the app commands open, and what plug-ins offer them.
#pragma once

#include "engine/Route.h"

#include <functional>
#include <optional>

namespace qx {

struct Contact;

inline constexpr Route<> ROUTE_TASK{"TaskLayer"};
inline constexpr Route<> ROUTE_GUIDE{"GuideLayer"};
inline constexpr Route<> ROUTE_ACCOUNT_BIND_TIP{"AccountBindTipLayer"};
inline constexpr Route<> ROUTE_TODAY_RECORD{"TodayRecordLayer"};
// The upgraded guest account's user name and password.
inline constexpr Route<const std::string&, const std::string&> ROUTE_GUEST_ACCOUNT_TIP{"GuestAccountTipLayer"};
inline constexpr Route<> ROUTE_MODIFY_USER_INFO_GUIDE{"PropGuideModifyUserInfoLayer", 1};

inline constexpr Route<> ROUTE_PLAZA_MESSAGE{"PlazaMessageLayer"};
inline constexpr Route<> ROUTE_RENAME{"RenameLayer"};
inline constexpr Route<> ROUTE_CERTIFICATION{"CertificationLayer", 200};
// The contact, the name of the game, and the private room's id.
inline constexpr Route<const Contact&, const std::string&, int> ROUTE_CONTACT_INVITE{"ContactInviteLayer"};

enum class ExchangePage { Award, Prize, Record };
inline constexpr Route<ExchangePage> ROUTE_EXCHANGE{"ExchangeLayer"};
enum class UserInfoPage { Default, UserCenter, Package, Achievement };
inline constexpr Route<UserInfoPage> ROUTE_USER_INFO{"UserInfoLayer"};
// The shop on its dress-up page, at the tab given from 1: heads, card frames.
inline constexpr Route<int> ROUTE_RECHARGE_DRESS_UP{"RechargeScene.showDressUpPanel"};
// The activity centre on its first page, on an activity, or on a system message; the id may be absent.
enum class ActivityPage { Default, Activity, System };
inline constexpr Route<ActivityPage, std::optional<int>> ROUTE_ACTIVITY{"plugin.qxPluginActivity.src.ActivityLayer"};

// A plug-in's module that readies itself and tells whether its dialog is due. A module may also show a dialog of its
// own while it answers. The plug-in registers it with theModules under pluginModuleName(plugin, module).
using PluginCheck = std::function<bool()>;

// A plug-in's module that shows a run of dialogs one after another and ends its pop-up item itself when the run ends.
// It answers the node that hosts the run, whose leaving ends the item too, or null when nothing is shown.
struct PluginPopUpRun {
    std::function<Node*()> start;
};

// Nothing when the plug-in has no such module.
std::optional<bool> askPluginModule(std::string_view pluginName, std::string_view moduleName);

// A dialog that counts how often it opens by itself rather than by a tap.
class EnterNamed {
public:
    virtual ~EnterNamed() = default;
    virtual void setEnterName(std::string name) = 0;
};

}  // namespace qx
