// A full-screen web page under a bar with back, forward, reload or stop, and close.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/ShareReporter.h"

namespace qx {

class WebView;

class WebViewLayer : public DialogBase {
public:
    // Adds the dialog to the running scene and loads the page.
    static WebViewLayer* show(std::string url, int zOrder = 0);

    // The title and the content are for sharing the page.
    void loadURL(std::string url, std::string title = {}, std::string content = {});
    void onClose() override;

private:
    void onInit() override;
    void onExit() override;
    void linkNavigation();
    void showLoading(bool loading);
    void share();

    WebView* _webView = nullptr;
    std::string _url;
    std::string _title;
    std::string _content;
    ShareReporter _reporter;
};

}  // namespace qx
