// The utility object as start-up makes it: what it does through the floors above the shared one.
#pragma once

#include "hall/common/GameClientLibUtil.h"

#include <functional>

namespace qx {

class RoomInfo;
struct AristocratStatus;

class GameClientLibUtilImp final : public GameClientLibUtil {
public:
    void autoWealthToHpbeanIfNessary(Callback<> done, GameTreeNode* roomNode) override;
    void autoWealthToHpbeanInGame(Callback<void(bool converted)> done, int roomId) override;
    bool ExchangeGameRoom(std::optional<int> roomId = {}, std::optional<int> upgradeCode = {}) override;
    bool exchangeGameRoomInStage(int stageId, int playMethod) override;
    std::optional<RequestId> shoppingInMall(const MallPurchase& purchase, std::int64_t price,
                                            Callback<void(const PurchaseOutcome&)> agreed = {}) override;

    static AristocratStatus getMyAristocratInfo();

private:
    int _getScoreRoomId() override;
    GameTreeNode* _getNewerRoomNode(std::optional<int> gameId) override;
    std::optional<RechargeItem> _getAristocratRecharge(int level) override;
    bool _rechargePay(const RechargeItem& entry) override;
    void _processAppUrl(const std::string& url, bool deferred) override;

    void convertWealthToHpbean(const RoomInfo& room, std::int64_t target, Callback<void(bool)> done);
    void awaitHpbeans(std::int64_t minimum, Callback<void(bool)> done);
    // Runs the move for the game being played, after its download if it needs one.
    bool moveFromRunningGame(std::function<bool(GameTreeNode* node, int gameId)> move);
};

}  // namespace qx
