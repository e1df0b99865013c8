// The table's lowest layer: the background in the player's table theme and the header above the table, with the
// play mode, the room level, the base score, both sides' multipliers, the contribution, the clock and the network.
#pragma once

#include "dravelune/views/TableRecords.h"
#include "dravelune/views/TableZones.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class AtlasText;
}  // namespace qx

namespace qx::game {

class MainLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/main_layer.csb";
    static constexpr Color DEFAULT_COLOR{91, 223, 110, 255};

    MainLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    // The text of a contribution figure: "," and the magnitude for a loss, "-" and the magnitude for a gain.
    static std::string contributionText(Amount score);
    // The room level's badge for a play mode and a room type; none outside the four levels.
    static const char* levelBadge(int mode, int level);
    // The network icon's level for a lag in milliseconds.
    static int lagLevel(int lag);
    // Fades the name on the felt out while a banner rests over it, whose edges it would show around, and back in.
    void showMark(bool shown);

private:
    void onMemberAsigned() override;
    void registEvent() override;
    void onEnter() override;
    void onScreenResized() override;

    void placeInfo(bool glide = false);

    void updateBackground();
    void updateTableInfo();
    void updateBaseScore();
    void placeTitle();
    void showTitle();
    void updateGameInfo();
    void updateContributeScore();
    void updateBombTimes();
    void showBombTimes(double win, double lose);
    void onBombTimesChange(const BombTimesChange& change);
    void updateFriend();
    void showFriendPanel();
    void updateClock();
    void updateNetwork();
    Color themeColor() const;

    Node* _background = nullptr;
    Node* _mark = nullptr;
    Node* _modeBadge = nullptr;
    Node* _levelBadge = nullptr;
    Node* _baseScoreImg = nullptr;
    AtlasText* _baseScore = nullptr;
    Node* _info = nullptr;
    AtlasText* _contribute = nullptr;
    AtlasText* _win = nullptr;
    AtlasText* _lose = nullptr;
    Node* _boxInfo = nullptr;
    zones::GiveWay _infoGivesWay;
};

}  // namespace qx::game
