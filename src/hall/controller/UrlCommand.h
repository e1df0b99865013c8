// The commands that an app URL can name, looked up by their exact text, and the typed jumps that they run: code that
// goes somewhere in the app calls the jump, or the screen's route, and never writes a link.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qx::UrlCommand {

using Parameters = std::map<std::string, std::string, std::less<>>;

// The first login's gift and the beginner guide, whose tutorial game the guide's command starts, for this login.
struct NoviceGuideRecord {
    bool isEnterGuideScene = false;
    int guideRoundsBefore = 0;  // today's hands when the tutorial game began
    bool bShowFirstLoginRewards = false;
    bool bNoviceBootFinish = false;
    bool bNoviceBootRewarded = false;
};

// The partner's web game's address, once the services gave it in this login.
struct PartnerPageRecord {
    std::optional<std::string> torvaneUrl;
};

// A link that came while a game ran, to follow once the lobby scene is shown again.
struct PendingJumpRecord {
    std::optional<std::string> gameJumpUrl;
};

NoviceGuideRecord& noviceGuide();
PartnerPageRecord& partnerPage();
PendingJumpRecord& pendingJump();

// Runs the command; false when there is none of that name.
bool run(std::string_view command, const Parameters& parameters);
bool exists(std::string_view command);

// The jumps that do more than open one screen's route.
void gotoRoom(int roomId);
void gotoGame(int gameId);  // once its application is ready: its own room scene, or a quick start
void gotoBootRoom();        // the beginner guide's tutorial game
void gotoInnerApplication(std::string_view name);
void checkSurprisedRecharge();  // the surprise offer, when its plug-in says there is one
void gotoService();             // the customer service: the channel's own, or its web page

// The commands that need more than a line, in UrlCommandWeb.cpp.
void share(const Parameters& parameters);
void webNormal(const Parameters& parameters);
void webTorvane(const Parameters& parameters);
void webTorvaneSy(const Parameters& parameters);
// The sign-in address of the partner's web game, or nothing while its host differs from the configured one's.
std::string torvaneAddress(std::string_view redirect);

}  // namespace qx::UrlCommand
