// A web page in a frame, whose size may come from the "cx" and "cy" of the page's address.
// Closing it ends the pop-up item of its name.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class WebView;

class WebLayer2 : public DialogBase {
public:
    // A width and a height of 0 or less leave the size to the address.
    static WebLayer2* show(std::string_view url, float width, float height, std::string_view name);

    void loadURL(std::string_view url);
    // The size of the page; the frame grows around it as far as the window allows.
    void setWebSize(float width, float height);
    void onClose() override;

private:
    void onInit() override;
    void onExit() override;
    void showPage();
    void resizeFrame(Size size);

    WebView* _webView = nullptr;
    Weak<Node> _waitingLayer;
};

}  // namespace qx
