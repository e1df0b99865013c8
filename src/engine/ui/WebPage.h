// One HTML document, laid out for a view and painted with the engine's own text and pictures. It fetches the
// pictures and style sheets that it names and grows as they arrive.
#pragma once

#include "engine/ui/Widget.h"

namespace qx {

// Pages reach nothing else: no files and no other protocols.
bool isWebAddress(std::string_view url);

class WebPage : public Widget {
public:
    WebPage(std::string html, std::string url, Callback<void(const std::string& url)> linkHandler);
    ~WebPage() override;

    // A page that is wider than the view is scaled down to it.
    void setViewSize(Size size);
    std::string title() const;
    // Its text as laid out at the view's width: a line for each block, and the lines that each wrapped to.
    std::string displayedText() const override;
    std::vector<std::u32string> textLines() const override;

protected:
    Size measure() override;
    bool handleTouch(const Touch& touch) override;
    void onClicked() override;
    void draw(Canvas& canvas) override;

private:
    class Document;

    std::unique_ptr<Document> _document;
    Callback<void(const std::string&)> _linkHandler;
    Size _viewSize;
    Vec2 _touchedAt;
    float _fit = 1;
};

}  // namespace qx
