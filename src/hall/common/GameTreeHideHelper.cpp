/*
 * Decides by looking up a hide rule under a key that depends on the node's type, with the
 * black-channel text as the fallback. Games are keyed by their data number, web nodes by a part of
 * their URL, rooms and fast-start stations by their extended properties. The keys built here must
 * match the spelling used in GameHideListCfg, or the node counts as having no rule.
 */
#include "hall/common/GameTreeHideHelper.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ExtendProperties.h"
#include "hall/config/GameHideListCfg.h"
#include "hall/config/HallRecords.h"
#include "host/GameTree.h"

namespace qx::GameTreeHideHelper {

namespace {

// The list is searched as plain text, not split into names: "alpha,beta" also covers an app
// channel called "alp". An empty list hides nothing.
bool isBlackListed(std::string_view blackChannel, std::string_view appChannel) {
    return !blackChannel.empty() && (text::contains(blackChannel, "all") || text::contains(blackChannel, appChannel));
}

std::string roomKey(const GameTreeNode& node) {
    KeyValues properties = GameClientLibUtil::getNodeExtendProperties(&node);
    // insert leaves existing keys alone, so the zeros only fill gaps: RoomType 3 without
    // PlayMethod gives "3+0", and "3+0+x" with the RoomTag "x".
    properties.insert({{"RoomType", "0"}, {"PlayMethod", "0"}});
    const std::string key = properties["RoomType"] + "+" + properties["PlayMethod"];
    return properties.contains("RoomTag") ? key + "+" + properties["RoomTag"] : key;
}

std::string webKey(const std::string& url) {
    constexpr std::string_view SCHEME = "rodive://";
    if (url.empty()) return "default";
    const auto scheme = url.find(SCHEME);
    const auto mark = url.rfind('?');
    if (scheme == url.npos || mark == url.npos || mark < scheme) return url.substr(0, url.find('='));
    return url.substr(scheme + SCHEME.size(), mark - scheme - SCHEME.size());
}

// The pointer leads into the map itself, so it holds only while the configured rules stay
// unchanged; null means no rule.
template <class Key>
const HideRule* findRule(const std::map<Key, HideRule>& rules, const Key& key) {
    const auto found = rules.find(key);
    return found == rules.end() ? nullptr : &found->second;
}

const HideRule* ruleOf(const GameTreeNode& node) {
    const GameHideListCfg& rules = *theGameHideListCfg;
    switch (node.GetType()) {
    case GTI_GAME: return findRule(rules.Games, node.GetData());
    case GTI_WEB: return findRule(rules.Webs, webKey(node.GetUrl()));
    case GTI_ROOM: return findRule(rules.Rooms, roomKey(node));
    case GTI_STATION:
        return node.HasOption(GT_NODE_OPT_FLAG_FAST_START) ? findRule(rules.Rooms, roomKey(node)) : nullptr;
    default: return nullptr;
    }
}

// A game without the property matches neither value, so it is not exempt.
bool isAlwaysShown(const GameTreeNode& game) {
    const auto playMethod = GameClientLibUtil::getNodeProperty(&game, "PlayMethod");
    return playMethod == ExtendProperties::PLAY_METHOD_PASS || playMethod == ExtendProperties::PLAY_METHOD_2V2;
}

}  // namespace

bool isGameTreeNodeHide(std::string_view blackChannel, std::string_view appChannel, const GameTreeNode* node,
                        bool ignoreHide) {
    // Comes before the labels and the black list, so neither can hide an exempt game.
    if (node && node->GetType() == GTI_GAME && (ignoreHide || isAlwaysShown(*node))) return false;
    const UserLabels& labels = GameClientLibUtil::getUserLabels();
    // A null node, or labels not yet finished, leaves the rule null and the decision to the text.
    const HideRule* rule = node && labels.finished ? ruleOf(*node) : nullptr;
    // A rule replaces the text entirely: a node on the black list is shown if its rule says so.
    return rule ? (*rule)(appChannel, labels) : isBlackListed(blackChannel, appChannel);
}

}  // namespace qx::GameTreeHideHelper
