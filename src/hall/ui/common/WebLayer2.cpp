/*
 * Shows a web page in a framed dialog that stays within the window. The frame is built first, then
 * sized, then the page is loaded, because sizing needs the frame's nodes and loading needs the web
 * view. The view stays hidden under a waiting sign until the page's callback reveals it. When no
 * web view could be embedded, the dialog still opens and closes, but loads nothing.
 */
#include "hall/ui/common/WebLayer2.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/EmbeddedPage.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr int ZORDER = 1000;
// Between the close button on the frame's corner and the top of the page's scroll bar under it.
constexpr float BAR_GAP = 6;

// The text is cut at whichever key comes first, so both are found in either order:
// "a=1&cy=300&cx=400" is parsed from "cy=300" on. An unreadable number becomes 0, a size that
// setWebSize ignores.
std::optional<Size> sizeInAddress(std::string_view url) {
    const auto cx = url.find("cx=");
    const auto cy = url.find("cy=");
    if (cx == url.npos || cy == url.npos) return {};
    KeyValues values = GameClientLibUtil::parseKeyValueString(url.substr(std::min(cx, cy)));
    return Size{text::toDouble(values["cx"]).value_or(0), text::toDouble(values["cy"]).value_or(0)};
}

}  // namespace

WebLayer2* WebLayer2::show(std::string_view url, float width, float height, std::string_view name) {
    auto* layer = create<WebLayer2>();
    layer->setName(name);
    // One positive dimension is enough to pass over the address.
    if (const auto size = sizeInAddress(url); size && width <= 0 && height <= 0)
        layer->setWebSize(size->width, size->height);
    else
        layer->setWebSize(width, height);
    layer->loadURL(url);
    theDirector->runningScene()->addChild(layer, ZORDER);
    return layer;
}

void WebLayer2::onInit() {
    loadRoot("ui/web_ui.csb");
    onClick("close_btn", [this] { onClose(); });
    _webView = embedPage(child("web_bg"), {}, {this, [this] { showPage(); }});
    if (_webView) _webView->setVisible(false);
    resizeFrame(child("bg_panel")->contentSize());
    // The close button stands over the page's top right corner, where the scroll bar would begin under it.
    if (_webView) {
        const Rect page = child("web_bg")->worldBox();
        const Rect close = child("close_btn")->worldBox();
        // With the page's top at 500 and the button's y at 480, the bar starts 26 below the top.
        _webView->setScrollBarStartMargin(page.top() - close.y + BAR_GAP);
    }
    _waitingLayer = WaitingLayer::embed(child("bg_img"));
}

void WebLayer2::loadURL(std::string_view url) {
    if (_webView && !url.empty()) _webView->loadURL(url);
}

void WebLayer2::showPage() {
    if (_waitingLayer) _waitingLayer->removeFromParent();
    _webView->setVisible(true);
}

void WebLayer2::setWebSize(float width, float height) {
    if (!(width > 0 && height > 0)) return;
    const Size frame = child("bg_panel")->contentSize();
    const Size page = child("web_bg")->contentSize();
    // The border is what the frame has beyond the page: 800x600 around 760x520 turns a wanted
    // 400x300 into 440x380.
    const Size wanted{width + frame.width - page.width, height + frame.height - page.height};
    const Size window = theDirector->visibleSize();
    // A size that reaches the window in both directions leaves the frame as it is; one that
    // exceeds it in a single direction is cut by resizeFrame.
    if (wanted.width < window.width || wanted.height < window.height) resizeFrame(wanted);
}

void WebLayer2::resizeFrame(Size size) {
    const Size window = theDirector->visibleSize();
    child("bg_panel")->setContentSize({std::min(size.width, window.width), std::min(size.height, window.height)});
}

void WebLayer2::onClose() {
    if (_webView) _webView->stopLoading();
    removeFromParent();
}

void WebLayer2::onExit() { theHallEventMgr->removePopUpHandler(name()); }

}  // namespace qx
