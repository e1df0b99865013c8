// The matches of one match category, a row each: title, fee, matchers, date and start, and the sign-up button.
// Each row acts through the match room's daemon, which the lobby's data keeps.
#pragma once

#include "base/Clock.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/IHallMinor.h"
#include "host/Codes.h"

namespace qx {

class GameTreeNode;
class ListView;
class MatchRoomDaemon;
class ImageView;
struct RoomInfo;

class HallMatchLayer : public QxBaseLayer, public IHallMinor {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/match_layer.csb";

    explicit HallMatchLayer(GameTreeNode* node);

    void setTreeNodeInfo(GameTreeNode* node);
    // Starts the local clock once the page has slid in.
    void onTransformAniFinished() override;
    void dispatchLayerTitle(ImageView* titleImage) override;
    bool isSupportFastQuick() const override { return false; }
    // In an application of matches only, the page is the lobby's root.
    bool isSupportBackBtn() const override;
    std::optional<Rect> boardContent() const override;
    void signUp(std::size_t position);
    const std::vector<Weak<MatchRoomDaemon>>& daemons() const { return _daemons; }

    // The row texts, as the page writes them.
    static std::string feeText(const RoomInfo& room);
    static std::string dateText(const RoomInfo& room, UnixTime serverTime);
    static std::string conditionText(const RoomInfo& room);
    static const char* signPicture(const RoomInfo& room, bool signedUp);
    // Sort value, then matcher-count matches first, then the later start first.
    static bool comesBefore(const MatchRoomDaemon& a, const MatchRoomDaemon& b);

private:
    void onMemberAsigned() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void unregistEvent() override;

    Node* rowOf(int roomId) const;
    void fillRow(Node* row, const MatchRoomDaemon& daemon);
    void setSignPicture(const RoomInfo& room, const char* picture);
    void onMatchLoginSuccess(RoomInfo& room);
    void reconnectSigned();

    Weak<GameTreeNode> _startNode;
    Weak<ListView> _list;
    LayoutTemplate _row;
    std::vector<Weak<MatchRoomDaemon>> _daemons;
    std::optional<UnixTime> _serverTime;
};

}  // namespace qx
