// The commands that an app URL can name, looked up by their exact text.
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

NoviceGuideRecord& noviceGuide();
PartnerPageRecord& partnerPage();

// Runs the command; false when there is none of that name.
bool run(std::string_view command, const Parameters& parameters);
bool exists(std::string_view command);

// The commands that need more than a line, in UrlCommandWeb.cpp.
void share(const Parameters& parameters);
void webNormal(const Parameters& parameters);
void webTorvane(const Parameters& parameters);
void webTorvaneSy(const Parameters& parameters);
void gotoService(const Parameters& parameters);
// The sign-in address of the partner's web game, or nothing while its host differs from the configured one's.
std::string torvaneAddress(std::string_view redirect);

}  // namespace qx::UrlCommand
