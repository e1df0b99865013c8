// The card game's one screen, the table: it builds the table's layers, brings the table state to life, holds the
// table's pop-ups (TableRoutes.h), plays the music, takes the app's links, and leads a player short of wealth to the
// shop.
#pragma once

#include "apisdk/MApiOutput.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/models/GameCache.h"
#include "engine/Layer.h"

#include <set>

namespace qx::game {

class GameCore;
class GameLayer;
class MainLayer;
class RisingTip;

class GameScene : public Scene {
public:
    static constexpr int WEALTH_FOR_RECHARGE = 500;
    static constexpr int ADVERT_TAG = 1111;
    static constexpr int READY_NODE_DROP = 50;
    static constexpr int ADS_BUTTON_DROP = 180;

    GameScene();
    ~GameScene() override;

    // The app's links while the table is shown.
    void GameProcessAppUrl(std::string_view url);
    // A tip stands in the tips zone and has not begun to fade.
    bool isTipShowing() const;
    // The name on the felt lies in the tips zone: it steps aside while a tip stands there or anything else says that it
    // covers the mark, and comes back once none does.
    void coverFeltMark(const void* by, bool covers);

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onScreenResized() override;
    void placeReadyNode();

private:
    void buildLayers();
    void listenTable();
    void listenLobby();
    void onDataInitComplete();
    void onFrameInitComplete();
    void onGameEnd(const ResultData& result);
    void updateMusic();
    void onEnterForeground();
    void showExitMessage(const std::string& text);
    void showTip(RisingTip* tip, const std::string& text);

    // The road of a player short of wealth. GameSceneRecharge.cpp.
    void onRecharge(std::optional<bool> flag);
    void showPreRecharge();
    void showRecharge();
    void showReliefLayer();
    void onReliefClosed();
    void onReliefAnswer(bool ok, const MApiOutput& answer);
    void onFreeAds();
    void showGiftBag();
    Money recordedWealth() const;

    std::unique_ptr<GameData> _data;
    std::optional<Alias<GameData>> _dataName;
    std::optional<Alias<HandTableState>> _handStateName;

    // The launch that made this scene; a later one is not this scene's to clear.
    Weak<GameCore> _core;
    Weak<Node> _readyNode;
    Weak<Node> _playAdsNode;
    Weak<Node> GameShuffleNode;
    Weak<RisingTip> _shownTip;
    std::set<const void*> _feltCovers;  // only compared, never followed
    void settleFeltMark();
    Weak<Node> relieflayer;
    Weak<GameLayer> _gameLayer;
    Weak<MainLayer> _mainLayer;
    std::optional<Money> _myWealth;
    int _playingMusic = 0;
    bool ruleLayer = false;
    bool _isHadRelief = false;
    // The compact shop that the recharge road opened; one opened by a balance's button is not the road's.
    Weak<Node> _roadShop;
};

}  // namespace qx::game
