// Shows an HTML page (no scripts) from an http or https address, with links, pictures, scrolling and a history.
// A page that cannot be loaded is replaced by a notice.
#pragma once

#include "engine/ui/ScrollView.h"

namespace qx {

class WebPage;

class WebView : public ScrollView {
public:
    WebView();

    void loadURL(std::string_view url);
    void loadHtml(std::string_view html, std::string_view baseUrl = {});
    void reload();
    void stopLoading();
    bool isLoading() const { return _loading; }

    bool canGoBack() const { return _position > 0; }
    bool canGoForward() const { return _position + 1 < static_cast<int>(_history.size()); }
    void goBack();
    void goForward();
    // Of the page that is shown.
    std::string url() const;
    std::string pageTitle() const;

    // Asked before every load, links of any scheme included; answering false refuses it.
    void onShouldStartLoading(Callback<bool(const std::string& url)> handler) { _startHandler = std::move(handler); }
    // One of the two follows every load that no later one has replaced; a stopped load has failed.
    void onDidFinishLoading(Callback<void(const std::string& url)> handler) { _finishHandler = std::move(handler); }
    void onDidFailLoading(Callback<void(const std::string& url)> handler) { _failHandler = std::move(handler); }

    void arrange() override;

private:
    struct Visit {
        std::string url;
        std::optional<std::string> html;  // for a page that was handed over
    };

    // A position visits that entry of the history again; without one the page is added to it.
    void load(Visit visit, std::optional<int> position);
    void finish(const Visit& visit, std::optional<int> position, const std::optional<std::string>& html);

    std::vector<Visit> _history;
    int _position = -1;
    Weak<WebPage> _page;
    Owner _attempt;
    std::string _pendingUrl;
    bool _loading = false;
    Callback<bool(const std::string&)> _startHandler;
    Callback<void(const std::string&)> _finishHandler;
    Callback<void(const std::string&)> _failHandler;
};

}  // namespace qx
