/*
 * Lays a web view over a node's area and reports its loads through two callbacks, logging each
 * address without its query.
 */
#include "hall/ui/common/EmbeddedPage.h"

#include "base/Log.h"
#include "host/ConfigStore.h"

namespace qx {

namespace {

// A query may hold the user's session key.
std::string_view withoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

WebView* embedPage(Node* area, Callback<> onStarted, Callback<> onEnded) {
    // On Windows no view is made: the caller gets null and neither callback runs.
    if (theConfigStore->GetPlatform() == Platform::Windows) return nullptr;

    auto* view = area->add<WebView>();
    view->setName("web_view");
    const AxisPlacement stretch{.start = Length{}, .end = Length{}};
    view->setPlacement({stretch, stretch});

    const auto started = [onStarted](const std::string& url) {
        log::info("onWebViewShouldStartLoading, url is {}", withoutQuery(url));
        onStarted();
        return true;
    };
    const auto ended = [onEnded](const std::string& url) {
        log::info("onWebViewDidFinishLoading, url is {}", withoutQuery(url));
        onEnded();
    };
    view->onShouldStartLoading({view, started});
    view->onDidFinishLoading({view, ended});
    // A failed load counts as ended too, so a caller that waits from onStarted to onEnded is
    // released; the log line is the same for both.
    view->onDidFailLoading({view, ended});
    return view;
}

}  // namespace qx
