// What a game's private-room rule page offers the create dialog: the record of the choices made on it, and the tip
// that goes with them. The pages are modules of the registry, found by the game's id.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"
#include "host/Codes.h"

#include <functional>

namespace qx {

// The rules that a create request carries, field by field.
struct CreateBoxInfo {
    int boxRound = 0;
    Money baseScore = 0;
    std::string options;  // key=value pairs joined by commas, without spaces
    int duration = 0;
    int payRule = 0;
    std::optional<int> reqChairCount;
    std::optional<bool> reqCanStart;
    std::optional<int> categoryId;

    bool operator==(const CreateBoxInfo&) const = default;
};

class GameBoxRuleLayer : public QxBaseLayer {
public:
    using QxBaseLayer::QxBaseLayer;
    using Factory = std::function<GameBoxRuleLayer*()>;

    // Nothing when no room must be created now; the page has then told the user why.
    virtual std::optional<CreateBoxInfo> getCreateBoxInfo() = 0;
    // Absent where the page has no tip.
    virtual std::optional<std::string> getTipText() const { return std::nullopt; }
    // As tall as its layout, which the create dialog fits its rule area to.
    float pageHeight() const { return _rootNode ? _rootNode->contentSize().height : contentSize().height; }

    // The module names under which a game's page may be registered, the first found winning.
    static std::string newModuleName(int gameId);
    static std::string moduleName(int gameId);
    // Null when the game has no rule page.
    static GameBoxRuleLayer* create(int gameId);
};

}  // namespace qx
