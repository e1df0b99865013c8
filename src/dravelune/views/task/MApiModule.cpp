/*
 * Carries quest and lottery requests to whichever micro-service client initModule picked, and
 * holds the form post and the analytics record for quest rewards. GameMApiClient turns each
 * request into a method, a path and options, which all go through call to gain the version and the
 * domain. MApiModule hides which client is in use, so initModule has to run first: until then the
 * choice is None and its requests do nothing.
 */
#include "dravelune/views/task/MApiModule.h"

#include "apisdk/MApiClient.h"
#include "base/IniFile.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/core/QxApiClient.h"
#include "host/ConfigStore.h"
#include "host/Myself.h"
#include "host/channel/AnalyticsMgr.h"

#include <fmt/format.h>

namespace qx::game {
namespace {

constexpr const char* CLIENT_SETTING = "plugins.game_api_client";
constexpr const char* CONFIG_FILE = "config/config.ini";
constexpr const char* DEFAULT_STAGE = "release";

// A missing file and a missing ApiStage entry under Public both give the release stage, so only an
// explicit entry selects another.
std::string apiStage() {
    const auto text = theFileUtils ? theFileUtils->read(CONFIG_FILE) : std::nullopt;
    if (!text) return DEFAULT_STAGE;
    return IniFile::parse(*text).get("Public", "ApiStage").value_or(DEFAULT_STAGE);
}

}  // namespace

// The version is set here for every request and overwrites one already in the options. The domain
// is the one handed over by updateAppProperties, so path has to begin with a slash.
void GameMApiClient::call(MApiCallback callback, MApiMethod method, const std::string& path, MApiOptions options) {
    options.version = MAPI_VERSION;
    doRequest(std::move(callback), method, getApiDomain() + path, std::move(options));
}

// The item goes into the path and the rest into the body, where the numbers are sent as strings.
void GameMApiClient::requestShoppingInMall(MApiCallback callback, int mallItemId, int mallInstId,
                                           const std::string& priceType, std::int64_t exchangeCount) {
    MApiOptions options;
    options.bodies = Json::object({{"mall_inst_id", std::to_string(mallInstId)},
                                   {"price_type", priceType},
                                   {"exchange_count", std::to_string(exchangeCount)}});
    call(std::move(callback), MApiMethod::Post, "/mall/mall_item/" + std::to_string(mallItemId), std::move(options));
}

void GameMApiClient::requestMallItems(MApiCallback callback, int mallInstId) {
    call(std::move(callback), MApiMethod::Get, "/mall/mall_inst/" + std::to_string(mallInstId));
}

void GameMApiClient::requestLotteryOpportunities(MApiCallback callback, const std::string& lotteryIds) {
    MApiOptions options;
    options.queries = Json::object({{"lottery_ids", lotteryIds}});
    call(std::move(callback), MApiMethod::Get, "/activity/lottery/opportunities", std::move(options));
}

void GameMApiClient::requestLotteryResults(MApiCallback callback, int lotteryId) {
    MApiOptions options;
    options.queries = Json::object({{"lottery_id", std::to_string(lotteryId)}});
    call(std::move(callback), MApiMethod::Get, "/activity/lottery/results", std::move(options));
}

void GameMApiClient::requestLottery(MApiCallback callback, int lotteryId) {
    call(std::move(callback), MApiMethod::Post, "/activity/lottery/" + std::to_string(lotteryId));
}

void GameMApiClient::requestLotteryInfo(MApiCallback callback, const std::string& lotteryIds) {
    MApiOptions options;
    options.queries = Json::object({{"ids", lotteryIds}});
    call(std::move(callback), MApiMethod::Get, "/activity/lottery", std::move(options));
}

// The quest is named by the path alone; the action in the options marks the PUT as a claim of its
// reward.
void GameMApiClient::requestQuestReward(MApiCallback callback, int questId) {
    MApiOptions options;
    options.action = "reward";
    call(std::move(callback), MApiMethod::Put, "/quest/" + std::to_string(questId), std::move(options));
}

// May run again: the request ids restart, so the next is 1, and the old game client is dropped
// before the new choice. The user's id and session key are read here once, so a later change of
// user reaches the game's client only through another call.
void MApiModule::initModule() {
    _requestId = 0;
    _game.reset();
    const std::string wanted = theSettings ? theSettings->string(CLIENT_SETTING) : "lobby";
    _client = Client::None;
    // There is no fallback between the clients: a wish for the lobby without its client ends as
    // None, even where the game's own could be built.
    if (wanted == "lobby" && theMApiClient) {
        _client = Client::Lobby;
    } else if (wanted == "game" && theConfigStore && theMyself) {
        _game = std::make_unique<GameMApiClient>();
        _game->updateAppProperties({.apiDomain = theConfigStore->GetUrl(CONFIG_URL_API_DOMAIN2),
                                    .appId = std::to_string(theConfigStore->GetAppId()),
                                    .stage = apiStage()});
        _game->updateUserProperties({.userId = theMyself->GetId(), .sessionKey = theMyself->GetSessionKey()});
        _client = Client::Game;
    }
    // Indexed by the Client value, so the order has to follow the enum.
    constexpr const char* NAMES[] = {"the lobby's client", "the game's own client", "the older form post"};
    log::info("MApiModule: quests are claimed through {}", NAMES[static_cast<int>(_client)]);
}

// With None neither branch runs and the callback is dropped without a call, so a caller checks
// isValidate first and otherwise turns to requestLegacyQuestReward.
void MApiModule::requestQuestReward(int questId, MApiCallback callback) {
    if (_client == Client::Lobby)
        theMApiClient->requestQuestReward(std::move(callback), questId);
    else if (_client == Client::Game)
        _game->requestQuestReward(std::move(callback), questId);
}

void MApiModule::requestLotteryOpportunities(const std::string& lotteryIds, MApiCallback callback) {
    if (_client == Client::Lobby) {
        // The lobby's client takes numbers while the game's takes the text as it is. Parts that
        // are no number are skipped: "3,x,8" becomes 3 and 8.
        std::vector<int> ids;
        for (const auto& part : text::split(lotteryIds, ","))
            if (const auto id = text::toInt(part)) ids.push_back(*id);
        theMApiClient->requestLotteryOpportunities(std::move(callback), ids);
    } else if (_client == Client::Game) {
        _game->requestLotteryOpportunities(std::move(callback), lotteryIds);
    }
}

// Returns without calling back when one of the three singletons is missing. The session key is
// encoded because a character such as & or + in it would change the form's fields.
void requestLegacyQuestReward(const std::string& formBaseUrl, int questId, QxApiCallback callback) {
    if (!theQxApiClient || !theMyself || !theConfigStore) return;
    const std::string body = fmt::format("Uid={}&Key={}&AppId={}", theMyself->GetId(),
                                         text::urlEncode(theMyself->GetSessionKey()), theConfigStore->GetAppId());
    theQxApiClient->postDataFromUrl(fmt::format("{}/v2/QuestReward/{}", formBaseUrl, questId), std::move(callback),
                                    body);
}

void logTaskReward(int taskId, std::string_view scene, Money wealth) {
    if (!theAnalyticsMgr) return;
    // The id is recorded as a string, while the wealth stays a number.
    const Json record = Json::object(
        {{"task_id", std::to_string(taskId)}, {"task_receive_scenes", scene}, {"task_take_num_gcoin", wealth}});
    theAnalyticsMgr->LogEventWithJsonString("TaskAwardReceive", record.dump());
}

}  // namespace qx::game
