// The small shared dialogs: the prop guide, shown once a prop and passed by the back key, and the framed web page,
// whose frame grows around the size that the page's address asks for, as far as the window allows.
#include "support/AppTest.h"

#include "base/Settings.h"
#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/common/PropGuideLayer.h"
#include "hall/ui/common/WebLayer2.h"

namespace qx {

namespace {

Size sizeOf(Node* root, std::string_view name) {
    Node* node = GameClientLibUtil::seekChildByName(root, name);
    return node ? node->contentSize() : Size{};
}

}  // namespace

class SmallDialogsTest : public LoggedInTest {};

TEST_F(SmallDialogsTest, aPropGuideIsShownOnceAndTheBackKeyPassesItBy) {
    const PropGuideInfo counter{.Type = 2, .ItemId = 2003};
    EXPECT_FALSE(theQxClientLogic->checkPropConfig(counter));
    auto* guide = scene()->add<PropGuideLayer>();
    guide->setPropInfo(counter);
    app.wait(0.5);
    EXPECT_TRUE(shown("normal_panel"));
    EXPECT_FALSE(shown("recharge_panel"));
    EXPECT_TRUE(theQxClientLogic->checkPropConfig(counter));
    EXPECT_FALSE(theQxClientLogic->checkPropConfig(PropGuideInfo{.Type = 2, .ItemId = 5}));

    app.back();
    app.wait(0.5);
    EXPECT_TRUE(shown("PropGuideLayer"));
    guide->removeFromParent();

    scene()->add<PropGuideLayer>()->setPropInfo(PropGuideInfo{.Type = 0, .ItemId = 10000});
    app.wait(0.5);
    EXPECT_TRUE(shown("recharge_panel"));
    EXPECT_FALSE(shown("normal_panel"));
}

TEST_F(SmallDialogsTest, theFramedPageTakesItsSizeFromTheAddressOnlyWhenTheCallerGivesNone) {
    const std::string page = theSettings->string("urls.base") + "/rules";
    WebLayer2* plain = WebLayer2::show(page, 0, 0, "plain");
    const Size frame = sizeOf(plain, "bg_panel");
    const Size page0 = sizeOf(plain, "web_bg");
    const auto around = [&](double width, double height) {
        return Size{frame.width - page0.width + width, frame.height - page0.height + height};
    };
    plain->removeFromParent();
    ASSERT_NE(around(500, 300), frame);
    const Size window = theDirector->visibleSize();

    struct Case {
        std::string query;
        float width;
        float height;
        Size expected;
    };
    const Case cases[] = {
        {"?cy=300&cx=500", 0, 0, around(500, 300)},
        {"?cx=500&cy=300", 400, 200, around(400, 200)},
        {"?cx=500&cy=300", 500, 0, frame},  // half a size is none
        {"?cx=500", 0, 0, frame},           // the address must give both
        {"?cx=5000&cy=5000", 0, 0, frame},  // as large as the window: left alone
        {"?cx=5000&cy=300", 0, 0, {window.width, around(0, 300).height}},
    };
    for (const Case& c : cases) {
        WebLayer2* layer = WebLayer2::show(page + c.query, c.width, c.height, "sized");
        const Size size = sizeOf(layer, "bg_panel");
        EXPECT_FLOAT_EQ(size.width, c.expected.width) << c.query << " " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(size.height, c.expected.height) << c.query << " " << c.width << "x" << c.height;
        layer->removeFromParent();
    }
}

// The close button stands over the page's top right corner: a long page's scroll bar begins under it, clear of it,
// and still runs to the page's foot when scrolled to the end.
TEST_F(SmallDialogsTest, aLongFramedPagesScrollBarKeepsClearOfTheCloseButton) {
    WebLayer2::show(theSettings->string("urls.base") + "/privacy-policy", 0, 0, "web_page");
    app.until("web_page/web_view", 5);
    auto* view = static_cast<WebView*>(Driver::find("web_page/web_view"));
    ASSERT_TRUE(view->showsScrollBar());
    const Rect close = Driver::find("web_page/close_btn")->worldBox();
    const auto bar = [view] {
        const Rect box = view->scrollBarBox();
        return Rect{view->convertToWorldSpace(box.origin()), box.size()};
    };
    EXPECT_FALSE(bar().intersects(close.grown(3))) << "the bar's top meets the close button";
    view->scrollToEnd();
    EXPECT_NEAR(bar().y, view->worldBox().y, 4);
}

}  // namespace qx
