// The card game's way to the micro-services: the lobby's client when the lobby offers it, the game's own client
// when the host's setting asks for it, or none, which sends quest claims as the older form post.
#pragma once

#include "apisdk/MApiClientBase.h"
#include "base/Singleton.h"
#include "hall/core/QxApiResult.h"
#include "host/Codes.h"

#include <memory>

namespace qx::game {

// The game's own client: signed requests with only the user's id and session key, and no token.
class GameMApiClient : public MApiClientBase {
public:
    static constexpr const char* getVersion() { return "1.1.1"; }
    static constexpr int getVersionCode() { return 4; }

    void requestShoppingInMall(MApiCallback callback, int mallItemId, int mallInstId, const std::string& priceType,
                               std::int64_t exchangeCount);
    void requestMallItems(MApiCallback callback, int mallInstId);
    void requestLotteryOpportunities(MApiCallback callback, const std::string& lotteryIds);
    void requestLotteryResults(MApiCallback callback, int lotteryId);
    void requestLottery(MApiCallback callback, int lotteryId);
    void requestLotteryInfo(MApiCallback callback, const std::string& lotteryIds);
    void requestQuestReward(MApiCallback callback, int questId);

private:
    void call(MApiCallback callback, MApiMethod method, const std::string& path, MApiOptions options = {});
};

class MApiModule {
public:
    enum class Client { Lobby, Game, None };

    // Chooses the client by the setting "plugins.game_api_client": lobby, game or none.
    void initModule();
    bool isValidate() const { return _client != Client::None; }
    Client client() const { return _client; }

    void requestQuestReward(int questId, MApiCallback callback);
    void requestLotteryOpportunities(const std::string& lotteryIds, MApiCallback callback);
    int createRequestId() { return ++_requestId; }

private:
    Client _client = Client::None;
    std::unique_ptr<GameMApiClient> _game;
    int _requestId = 0;
};

inline Singleton<MApiModule> theMApiModule;

// The older claim of a quest's reward, for a game without a micro-service client.
void requestLegacyQuestReward(const std::string& formBaseUrl, int questId, QxApiCallback callback);

// Reports a claimed quest reward to analytics; scene is "playing" during a hand and "free" otherwise.
void logTaskReward(int taskId, std::string_view scene, Money wealth);

}  // namespace qx::game
