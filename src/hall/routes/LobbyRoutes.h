// The lobby scene and its own dialogs.
#pragma once

#include "engine/Route.h"
#include "hall/config/HallConstants.h"

namespace qx {

inline constexpr Route<HallConstants::HallSceneOrigin> ROUTE_HALL_SCENE{"HallScene"};
// The question before the app quits.
inline constexpr Route<> ROUTE_CLOSE_LAYER{"CloseLayer", 10000};
// The versions and the check for a newer app, from the settings.
inline constexpr Route<> ROUTE_CHECK_VER{"CheckVerLayer"};
// Follows the download of the game with the given id, and tells whether it ended well.
inline constexpr Route<int, Callback<void(bool ready)>> ROUTE_DOWNLOAD_PROGRESS{"DownloadProgressLayer", 100};

class GameTreeNode;

// Pages of the sub-lobby that other features supply: the private-room entry, the match list of a category, and the
// two-player team of a game (the node may be null: the page finds the game's team node itself).
inline constexpr Route<> ROUTE_HALL_GAME_BOX{"HallGameBoxLayer"};
inline constexpr Route<GameTreeNode*> ROUTE_HALL_MATCH{"HallMatchLayer"};
inline constexpr Route<GameTreeNode*, int> ROUTE_HALL_PLAZA_TEAM{"HallPlazaTeamLayer"};
// The small private-room menu of a game, and the plaza-team invitation.
inline constexpr Route<int> ROUTE_GAME_BOX_MINI_HALL{"GameBoxMiniHallLayer", 10};
inline constexpr Route<> ROUTE_PLAZA_TEAM_INVITATION{"PlazaTeamInvitaionLayer"};
// The shortcut screens of the main page that other features supply. The friends page calls back when it closes
// with an unread mark lit.
inline constexpr Route<Callback<>> ROUTE_CONTACT{"layerContact", 1};
inline constexpr Route<> ROUTE_MESSAGE{"MessageLayer"};
inline constexpr Route<> ROUTE_SETTING{"SettingLayer"};
// The beginner guide from its first page.
inline constexpr Route<> ROUTE_NOVICE_BOOT{"NoviceBootLayer.showWithFirstPage"};
inline constexpr Route<> ROUTE_DAILY_SHARE{"DailyShareLayer"};
inline constexpr Route<> ROUTE_INVITE_CODE{"InviteCodeLayer"};
// The steps that raise a minor's monthly recharge limit: the real-name form, the guardian's letter, the confirmation.
inline constexpr Route<std::int64_t> ROUTE_RECHARGE_LIMIT_CERTIFICATION{"rechargeLimit.CertificationLayer"};
inline constexpr Route<std::int64_t, const std::string&, const std::string&> ROUTE_COMMITMENT_LETTER{
    "CommitmentLetterLayer"};
inline constexpr Route<std::int64_t> ROUTE_MODIFY_CONFIRM{"ModifyConfirmLayer"};
// The broadcast banner of the main page.
inline constexpr Route<> ROUTE_TRUMPET{"TrumpetLayer"};

// The lobby of an inner application, registered under the name of its entry module.
using InnerPlazaRoute = Route<>;

}  // namespace qx
