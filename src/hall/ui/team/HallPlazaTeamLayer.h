// The page of a two-seat team for one game: the two seats with their faces, wealth and scores, the ready and start
// buttons, the friend invitation of an empty seat, and the game's rooms, of which the captain picks one to start in.
#pragma once

#include "engine/Node.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/hall/IHallMinor.h"
#include "host/Social.h"
#include "host/channel/SharePlugin.h"

namespace qx {

class GameTreeNode;
class ListView;

class HallPlazaTeamLayer : public QxBaseLayer, public IHallMinor {
public:
    static constexpr const char* NAME = "HallPlazaTeamLayer";
    static constexpr int PLAZA_TEAM_COUNT = 2;
    static constexpr const char* START_GUIDE_KEY = "PlazaTeam.StartGuideLoaded";
    static constexpr const char* INVITE_GUIDE_KEY = "PlazaTeam.InviteGuideLoaded";

    HallPlazaTeamLayer();

    void setTreeNodeAndGame(GameTreeNode* node, int gameId);
    bool isSupportFastQuick() const override { return false; }
    void dispatchLayerTitle(ImageView* titleImage) override;
    void onBackLayer() override;
    std::optional<Rect> boardContent() const override;
    void onKickoutClicked(UserId userId);
    void onInviteWechatClicked();


private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void createPlazaTeam();
    void updateRoomList();
    void fillRoom(Node* entry, const GameTreeNode* room, int position);
    bool chooseRoom(int position);
    bool roomAllowed(int position) const;
    void tryUpdateRecommendRoom();
    void calculateTeamPower();
    void updateTeamMembers();
    void updateMemberScore();
    void fillSeat(int seat, const PlazaTeamMember* member);
    void showScore(Node* seat, UserId userId, bool ask);
    void updateActionStatus();
    void start();
    void onInviteClicked();
    void showGuide(Node* on, const char* name, const char* key, Vec2 at);
    void removeGuide(Node* from, const char* name, const char* key);

    Weak<GameTreeNode> _treeNode;
    int _gameId = 0;
    std::vector<Node*> _seats;
    ListView* _rooms = nullptr;
    Node* _teamRow = nullptr;
    LayoutTemplate _roomModel;
    std::vector<Weak<GameTreeNode>> _roomNodeList;
    int _chooseRoomIdx = 1;
    bool _customChoosed = false;
    bool _startAllowed = false;
    Money _minScore = 0;
    Money _minWealth = 0;
    std::int64_t _shareId = 0;
    ShareInfo _shareInfo;
};

}  // namespace qx
