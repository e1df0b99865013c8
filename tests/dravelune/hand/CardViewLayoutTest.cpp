#include "dravelune/views/hand/CardViewExtend.h"
#include "dravelune/hand/HandFixture.h"

namespace qx::game {
namespace {

using CardViewLayoutTest = HandFixture;

TEST_F(CardViewLayoutTest, MeasuresTheAtlasAndBoundsTheRowSteps) {
    CardView* view = makeView();
    EXPECT_FLOAT_EQ(view->getCardWidth(), 102);
    EXPECT_FLOAT_EQ(view->getCardHeight(), 159);
    EXPECT_FLOAT_EQ(view->getMinHoriSpace(), 20.4f);
    EXPECT_FLOAT_EQ(view->getMaxHoriSpace(), 48);
}

}  // namespace
}  // namespace qx::game
