// Rules that hide or show games, rooms and web links of the game tree by app channel and user label.
#pragma once

#include "base/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qx {

struct UserLabels;

// True hides the node.
using HideRule = std::function<bool(std::string_view channel, const UserLabels& labels)>;

// Hides on the channels named, unless the label is a number of at least the threshold.
HideRule hideBelowLabel(std::vector<std::string> channels, std::string label, double threshold);

struct GameHideListCfg {
    // The lobby's own rules; the hall-config extension adds the product's.
    GameHideListCfg();

    std::map<int, HideRule> Games;          // by game id
    std::map<std::string, HideRule> Rooms;  // by RoomType, "+" and PlayMethod, then "+" and RoomTag if there is one
    std::map<std::string, HideRule> Webs;   // by the command of the app URL
};

inline Singleton<GameHideListCfg> theGameHideListCfg;

}  // namespace qx
