/*
 * Connects the shop, top-up and bank routes to the layers that they open. Each route is filled
 * with a factory that builds its layer and returns it as a Node, so code that opens a page needs
 * the route and not the layer's header. Arguments go to the layer's constructor or to setters
 * called before the node is handed back. The factories hold no state of their own and read what
 * they need when they run.
 */
#include "hall/ui/shop/RechargeFeature.h"

#include "engine/Director.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/routes/UserCentreRoutes.h"
#include "hall/ui/bank/BankLayers.h"
#include "hall/ui/shop/AristocratRechargeLayer.h"
#include "hall/ui/shop/GameLimitRechargeLayer.h"
#include "hall/ui/shop/GetReliefLayer.h"
#include "hall/ui/shop/PreferentialRechargeLayer.h"
#include "hall/ui/shop/PropDetailsLayer.h"
#include "hall/ui/shop/RechargeLayer.h"
#include "hall/ui/shop/RechargePayLayer.h"
#include "hall/ui/shop/RechargeScene.h"
#include "hall/ui/shop/rechargeLimit/CertificationLayer.h"
#include "hall/ui/shop/rechargeLimit/CommitmentLetterLayer.h"
#include "hall/ui/shop/rechargeLimit/ModifyConfirmLayer.h"
#include "host/ObjectMgr.h"

namespace qx {

namespace {

void registerRechargeLimit() {
    ROUTE_RECHARGE_LIMIT_CERTIFICATION.fill(
        [](std::int64_t remaining) -> Node* { return create<rechargeLimit::CertificationLayer>(remaining); });
    // The two strings have the same type, so swapping the ID number and the name would still
    // compile; their order must match the layer's constructor.
    ROUTE_COMMITMENT_LETTER.fill(
        [](std::int64_t remaining, const std::string& idNumber, const std::string& name) -> Node* {
            return create<rechargeLimit::CommitmentLetterLayer>(remaining, idNumber, name);
        });
    ROUTE_MODIFY_CONFIRM.fill(
        [](std::int64_t remaining) -> Node* { return create<rechargeLimit::ModifyConfirmLayer>(remaining); });
}

}  // namespace

void registerRecharge() {
    registerRechargeLimit();
    ROUTE_RECHARGE_SCENE.fill([](HallConstants::ShopPanel panel) -> Node* {
        auto* shop = create<RechargeScene>();
        // The page is chosen before the node is returned, so whoever opens the route gets a shop
        // already set to it.
        shop->showPanel(panel);
        return shop;
    });
    ROUTE_RECHARGE_DRESS_UP.fill([](int kind) -> Node* {
        auto* shop = create<RechargeScene>();
        shop->showDressUpPanel(kind, false);
        return shop;
    });
    // This route and the next build the same layer and differ only in the mode call made on it.
    ROUTE_RECHARGE_LAYER.fill([]() -> Node* {
        auto* shop = create<RechargeLayer>();
        shop->showWithRecharge();
        return shop;
    });
    ROUTE_RECHARGE_WITH_DIAMOND.fill([]() -> Node* {
        auto* shop = create<RechargeLayer>();
        shop->showWithDiamond();
        return shop;
    });
    // The form without a lambda serves layers that take nothing from the route.
    ROUTE_RELIEF.fill<GetReliefLayer>();
    ROUTE_GAME_LIMIT_RECHARGE.fill([](ScoreType scoreType, const std::string& tip, bool broken) -> Node* {
        auto* offer = create<GameLimitRechargeLayer>(scoreType);
        offer->setTipText(tip);
        offer->setIsBrokenRecharge(broken);
        return offer;
    });
    ROUTE_ARISTOCRAT_RECHARGE.fill([](int level, const std::string& text, Callback<void(bool)> done) -> Node* {
        // The callback arrives by value and is moved on, so the layer takes it over.
        return create<AristocratRechargeLayer>(level, text, std::move(done));
    });
    ROUTE_PREFERENTIAL_RECHARGE.fill([](const RechargeList& packs, bool happyBeans, bool inGame) -> Node* {
        auto* offer = create<PreferentialRechargeLayer>(packs, happyBeans);
        offer->setInGame(inGame);
        return offer;
    });
    ROUTE_BANK.fill([](std::int64_t balance) -> Node* {
        // The password is read from the bank state each time the route opens, not at registration,
        // so a later change of it is picked up.
        auto* bank = create<BankLayer>(HallEventMgr::bank().bankPassword);
        bank->setBankWealth(balance);
        return bank;
    });
    ROUTE_BANK_LOGIN.fill<BankLoginLayer>();
    ROUTE_BANK_PWD_SET.fill<BankPwdSetLayer>();
    ROUTE_RECHARGE_PAY.fill([](const RechargeItem& package) -> Node* { return create<RechargePayLayer>(package); });
    ROUTE_PROP_DETAILS.fill([](int itemId) -> Node* {
        const ItemPrototype* item = theObjectMgr->FindItemPrototype(itemId);
        // An unknown item id yields no dialog but a null node, which code opening this route must
        // allow for; the prototype is dereferenced only once found.
        return item ? create<PropDetailsLayer>(*item) : nullptr;
    });
}

}  // namespace qx
