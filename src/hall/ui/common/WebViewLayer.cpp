/*
 * Runs a small browser: the web view reports when a load begins and ends, and showLoading turns
 * that into the state of the bar. The address, title and content given to loadURL are kept beside
 * the view, because sharing uses them and not what the view currently shows. Navigation buttons
 * get their handlers only when a web view exists, since those handlers use it unchecked.
 */
#include "hall/ui/common/WebViewLayer.h"

#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/EmbeddedPage.h"

namespace qx {

namespace {

// Whatever is neither a success nor a cancellation reads as a failure.
const char* shareResultText(ShareResult result) {
    if (result == kShareSuccess) return "分享成功!";
    return result == kShareCancel ? "分享取消！" : "分享失败！";
}

}  // namespace

WebViewLayer* WebViewLayer::show(std::string url, int zOrder) {
    auto* layer = create<WebViewLayer>();
    layer->loadURL(std::move(url));
    theDirector->runningScene()->addChild(layer, zOrder);
    return layer;
}

void WebViewLayer::onInit() {
    loadRoot("ui/ui_3/webview_layer.csb");
    onClick("close_btn", [this] { onClose(); });
    onClick("share_btn", [this] { share(); });
    // Both stay disabled until the first load ends, when showLoading asks the view for its
    // history.
    child<Button>("goback_btn")->setEnabled(false);
    child<Button>("goforward_btn")->setEnabled(false);
    _webView =
        embedPage(child("web_panel"), {this, [this] { showLoading(true); }}, {this, [this] { showLoading(false); }});
    if (_webView) linkNavigation();
}

void WebViewLayer::linkNavigation() {
    onClick("goback_btn", [this] { _webView->goBack(); });
    onClick("goforward_btn", [this] { _webView->goForward(); });
    onClick("reload_btn", [this] { _webView->reload(); });
    onClick("stop_btn", [this] { _webView->stopLoading(); });
}

// All three values are replaced on each call, so a call with the address alone also drops an
// earlier title and content.
void WebViewLayer::loadURL(std::string url, std::string title, std::string content) {
    _url = std::move(url);
    _title = std::move(title);
    _content = std::move(content);
    if (_webView && !_url.empty()) _webView->loadURL(_url);
}

void WebViewLayer::showLoading(bool loading) {
    setShown("stop_btn", loading);
    setShown("reload_btn", !loading);
    // During a load the history buttons and the title keep the state of the page before.
    if (loading) return;
    child<Button>("goback_btn")->setEnabled(_webView->canGoBack());
    child<Button>("goforward_btn")->setEnabled(_webView->canGoForward());
    setText("title_text", _webView->pageTitle());
}

void WebViewLayer::share() {
    // The configured share record is the base: an empty title or content leaves its own text in
    // place, while the address is replaced in every case.
    ShareInfo info = theConfigMgr->getShareInfo();
    info.url = _url;
    info.titleUrl.clear();
    info.site.clear();
    if (!_content.empty()) info.text = _content;
    if (!_title.empty()) info.title = _title;
    _reporter.share(info, false, SharePlatform::Friend,
                    {this, [](ShareResult result) { showToast(shareResultText(result)); }});
}

void WebViewLayer::onClose() {
    theAudioMgr->playClick();
    if (_webView) _webView->stopLoading();
    removeFromParent();
}

void WebViewLayer::onExit() { theHallEventMgr->removePopUpHandler(name()); }

}  // namespace qx
