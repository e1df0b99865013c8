// The lobby server's tree of games and rooms, and the records that its nodes stand for.
// The host owns them all: hold them as Weak handles. A new tree replaces the nodes but keeps the records.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "host/Codes.h"

#include <string>
#include <vector>

namespace qx {

// A node as the server sends it.
struct TreeNodeData {
    GTIType type = GTI_UNKNOWN;
    int id = 0;
    int data = 0;  // the id of the game, room or category
    std::string name;
    int uiBehaveId = 0;
    int sort = 0;
    unsigned option = 0;
    std::string extendProperties;
    std::string blackChannel;
    std::string url;
    std::vector<TreeNodeData> children;
};

class GameTreeNode : public Owner {
public:
    explicit GameTreeNode(TreeNodeData data, GameTreeNode* parent = nullptr);

    GTIType GetType() const { return _data.type; }
    int GetId() const { return _data.id; }
    int GetData() const { return _data.data; }
    const std::string& GetName() const { return _data.name; }
    int GetUiBehaveId() const { return _data.uiBehaveId; }
    int GetSort() const { return _data.sort; }
    unsigned GetOption() const { return _data.option; }
    bool HasOption(unsigned flag) const { return (_data.option & flag) != 0; }
    const std::string& GetExtendProperties() const { return _data.extendProperties; }
    const std::string& GetBlackChannel() const { return _data.blackChannel; }
    const std::string& GetUrl() const { return _data.url; }

    GameTreeNode* GetParent() const { return _parent; }
    bool HasChildren() const { return !_children.empty(); }
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    // From 0; null outside.
    GameTreeNode* GetChild(int index) const;
    std::vector<GameTreeNode*> children() const;
    // The first such node, depth first, this one included.
    GameTreeNode* find(GTIType type, int data);

private:
    TreeNodeData _data;
    GameTreeNode* _parent;
    std::vector<std::unique_ptr<GameTreeNode>> _children;
};

struct CategoryInfo {
    int id = 0;
    int type = 0;
    std::string name;

    int GetID() const { return id; }
    int GetType() const { return type; }
    const std::string& GetName() const { return name; }
};

struct GameInfo : Owner {
    int id = 0;
    std::string name;
    std::string app;  // the program that plays it, as registered with the runtime
    std::string version;
    bool builtIn = false;
    bool fastStart = false;
    Weak<GameTreeNode> node;

    int GetId() const { return id; }
    const std::string& GetName() const { return name; }
    GameTreeNode* GetGameTreeNode() const { return node; }
};

// What the lobby knows of a match before logging into its room. The codes are the MATCH_ families.
struct MatchSummary {
    std::string name;
    int mode = 0;
    int stage = 0;
    int signMode = 0;
    int signValue = 0;
    int matcherCount = 0;
    int feeType = 0;
    Money feeValue = 0;
    int feeCount = 0;
    UnixTime validTime = 0;
    UnixTime invalidTime = 0;
    std::string rewardDetail;
    std::string detail;
};

struct RoomInfo : Owner {
    int id = 0;
    int gameId = 0;
    std::string name;
    ScoreType scoreType = ScoreType::WEALTH;
    Money minScore = 0;
    Money maxScore = 0;  // 0: no upper limit
    bool opened = true;
    std::string displayField1;  // the stake, in words
    std::string displayField2;  // who may enter, in words
    MatchSummary match;
    std::string password;  // what the user typed; the server never sends it

    int GetId() const { return id; }
    int GetGameId() const { return gameId; }
    const std::string& GetName() const { return name; }
    ScoreType GetScoreType() const { return scoreType; }
    Money GetMinScore() const { return minScore; }
    Money GetMaxScore() const { return maxScore; }
    // Whether the balance lies within the room's limits, both included; a maximum of 0 sets no upper limit.
    bool isAboveMaximum(Money balance) const { return maxScore > 0 && maxScore < balance; }
    bool fitsRange(Money balance) const { return minScore <= balance && !isAboveMaximum(balance); }
    bool IsOpened() const { return opened; }
    const std::string& GetDisplayField1() const { return displayField1; }
    const std::string& GetDisplayField2() const { return displayField2; }
    const std::string& GetPassword() const { return password; }
    void SetPassword(std::string text) { password = std::move(text); }

    const std::string& GetMatchName() const { return match.name; }
    int GetMatchMode() const { return match.mode; }
    int GetMatchStage() const { return match.stage; }
    int GetMatchSignMode() const { return match.signMode; }
    int GetMatchSignValue() const { return match.signValue; }
    int GetMatcherCount() const { return match.matcherCount; }
    int GetMatchFeeType() const { return match.feeType; }
    Money GetMatchFeeValue() const { return match.feeValue; }
    int GetMatchFeeCount() const { return match.feeCount; }
    UnixTime GetValidTime() const { return match.validTime; }
    UnixTime GetInvalidTime() const { return match.invalidTime; }
    const std::string& GetRewardDetail() const { return match.rewardDetail; }
    const std::string& GetMatchDetail() const { return match.detail; }
};

}  // namespace qx
