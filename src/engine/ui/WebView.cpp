/*
 * Loads pages and shows the current one as a WebPage in a scroll view. Addresses, handed-over
 * HTML, history moves and clicked links all pass through load, which asks the start handler first;
 * finish then updates the history and swaps the page. A pending answer belongs to _attempt, which
 * is renewed when another load starts or this one is stopped, so a replaced load does not finish.
 */
#include "engine/ui/WebView.h"

#include "base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/WebPage.h"

namespace qx {

namespace {

constexpr const char* FAILURE_PAGE = R"(<body style="text-align:center;color:#9299A8;padding-top:90px">
<div style="font-size:72px">🌧</div><h2>网页无法打开</h2><p>请检查网络后重试</p></body>)";

// Nothing for a failed response, which finish turns into the failure page. Any character set whose
// name starts with "gb" is converted; other text is taken as it is.
std::optional<std::string> pageOf(const HttpResponse& response) {
    if (!response.ok()) return {};
    const bool isLegacyChinese = text::contains(text::toLower(response.contentType), "charset=gb");
    return isLegacyChinese ? text::gb2312ToUtf8(response.body) : response.body;
}

}  // namespace

WebView::WebView() {
    setBackgroundColor(WHITE);
    setBounceEnabled(false);
    setScrollBarEnabled(true);
}

void WebView::loadURL(std::string_view url) { load({std::string(url)}, {}); }

void WebView::loadHtml(std::string_view html, std::string_view baseUrl) {
    load({std::string(baseUrl), std::string(html)}, {});
}

void WebView::reload() {
    if (_position >= 0) load(_history[_position], _position);
}

void WebView::goBack() {
    if (canGoBack()) load(_history[_position - 1], _position - 1);
}

void WebView::goForward() {
    if (canGoForward()) load(_history[_position + 1], _position + 1);
}

void WebView::stopLoading() {
    // Without a load under way there is nothing to fail, so the handler is not called.
    if (!std::exchange(_loading, false)) return;
    _attempt.renew();
    // Handed over as a copy, as the handler may start a load that overwrites the member.
    _failHandler(std::string(_pendingUrl));
}

std::string WebView::url() const { return _position >= 0 ? _history[_position].url : std::string(); }

std::string WebView::pageTitle() const { return _page ? _page->title() : std::string(); }

void WebView::load(Visit visit, std::optional<int> position) {
    if (_startHandler && !_startHandler(visit.url)) return;
    // The start handler may have removed this view.
    if (!isAlive()) return;
    _attempt.renew();
    _loading = true;
    _pendingUrl = visit.url;
    if (visit.html) {
        // Posted, so that the caller gets control back before any handler reports the result.
        theLoop->post(&_attempt, [this, visit, position] { finish(visit, position, visit.html); });
    } else if (isWebAddress(visit.url)) {
        theHttpClient->send({.url = visit.url}, {&_attempt, [this, visit, position](const HttpResponse& response) {
                                                     finish(visit, position, pageOf(response));
                                                 }});
    } else {
        // A link of another scheme leaves the page that holds it in place.
        theLoop->post(&_attempt, [this, visit, position] { _page ? stopLoading() : finish(visit, position, {}); });
    }
}

void WebView::finish(const Visit& visit, std::optional<int> position, const std::optional<std::string>& html) {
    if (!isAlive()) return;
    _loading = false;
    if (!position) {
        // A new page drops the entries ahead: from A in A, B, C, opening D leaves A, D.
        _history.resize(_position + 1);
        _history.push_back(visit);
    }
    _position = position.value_or(_position + 1);

    removeAllItems();
    const Callback<void(const std::string&)> follow{this, [this](const std::string& url) { loadURL(url); }};
    // A failed page keeps its place in the history, so reload tries its address again.
    _page = addItem(create<WebPage>(html.value_or(FAILURE_PAGE), visit.url, follow));
    scrollToStart();
    (html ? _finishHandler : _failHandler)(visit.url);
}

void WebView::arrange() {
    if (!_page) return;
    // Comes first, because the page's height follows from its layout at this width.
    _page->setViewSize(contentSize());
    setInnerLength(_page->contentSize().height);
    setCorner(*_page, cornerAt(0, _page->contentSize(), Align::Start));
}

}  // namespace qx
