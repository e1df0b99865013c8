/*
 * Fills ROUTE_EXCHANGE with a builder that creates an ExchangeLayer and sets its first tab before
 * returning it.
 */
#include "hall/ui/prize/PrizeFeature.h"

#include "engine/Route.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/prize/ExchangeLayer.h"

namespace qx {

void registerPrize() {
    ROUTE_EXCHANGE.fill([](ExchangePage page) -> Node* {
        auto* layer = create<ExchangeLayer>();
        layer->showPage(page);
        return layer;
    });
}

}  // namespace qx
