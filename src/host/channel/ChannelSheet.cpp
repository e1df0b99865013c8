/*
 * Fills a layout with the caller's content, runs an optional countdown on the confirm button and
 * passes a yes or no back. Both buttons and the back key end in close, which takes the sheet away
 * and then calls the answer.
 */
#include "host/channel/ChannelSheet.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qx {

namespace {

constexpr Color BACKDROP{0, 0, 0, 170};

}  // namespace

void ChannelSheet::show(Content content, Answer answer) {
    theDirector->overlay()->add<ChannelSheet>(std::move(content), std::move(answer));
}

ChannelSheet::ChannelSheet(Content content, Answer answer)
    : LayerColor(BACKDROP), _content(std::move(content)), _answer(std::move(answer)) {}

void ChannelSheet::onCreate() {
    setName("channel_sheet");
    setTouchEnabled(true);
    addChild(loadLayout("ui/channel/sheet.csb"));
    seek<Text>(this, "sheet_title")->setText(_content.title);
    seek<Text>(this, "sheet_detail")->setText(_content.detail);
    // With a picture, the headline is never written, even if the caller gave one.
    if (_content.picture.empty())
        seek<Text>(this, "sheet_headline")->setText(_content.headline);
    else
        seek<ImageView>(this, "sheet_picture")->setPicture(_content.picture);
    seek<Button>(this, "sheet_confirm_btn")->onClick({this, [this] { close(true); }});
    seek<Button>(this, "sheet_cancel_btn")->onClick({this, [this] { close(false); }});
    showConfirmButton();
}

void ChannelSheet::showConfirmButton() {
    auto* button = seek<Button>(this, "sheet_confirm_btn");
    const bool waiting = _content.waitSeconds > 0;
    button->setEnabled(!waiting);
    button->setTitle(waiting ? format("{} 秒", _content.waitSeconds) : _content.confirm);
    if (!waiting) return;
    // The method calls itself again each second until nothing is left to wait. With 3 the button
    // shows 3, 2 and 1, then the confirm text, enabled after three seconds.
    after(1, [this] {
        --_content.waitSeconds;
        showConfirmButton();
    });
}

// Counts as a no, and works during the countdown too.
bool ChannelSheet::onBackKey() {
    close(false);
    return true;
}

void ChannelSheet::close(bool confirmed) {
    removeFromParent();
    _answer(confirmed);
}

}  // namespace qx
