#include "host/MessageBoxLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/MessageBoxEvents.h"
#include "host/PopActions.h"

namespace qx {

namespace {

constexpr std::uint8_t DIM_ALPHA = 160;

void replaceLook(Button* button, const std::string& image) {
    if (image.empty()) return;
    button->setPicture(image);
    button->setTitle({});
}

}  // namespace

MessageBoxLayer* MessageBoxLayer::show(std::string text, int style, Answer answer, MessageBoxImages images) {
    auto* box = create<MessageBoxLayer>(std::move(text), style, std::move(answer), std::move(images));
    // On a scene that is about to be replaced nobody would see it.
    (theDirector->nextScene() ? theDirector->nextScene() : theDirector->runningScene())->addChild(box);
    return box;
}

MessageBoxLayer* MessageBoxLayer::confirm(std::string text, Callback<> onOk, MessageBoxImages images) {
    // The overlay stands in as an owner that outlives the box; onOk has its own.
    const auto answer = [onOk](MessageBoxResult result) {
        if (result == MSGBOX_RESULT_OK) onOk();
    };
    return show(std::move(text), MSGBOX_TYPE_OK_CANCEL, {theDirector->overlay(), answer}, std::move(images));
}

MessageBoxLayer::MessageBoxLayer(std::string text, int style, Answer answer, MessageBoxImages images)
    : LayerColor(BLACK.withAlpha(style & MSGBOX_NO_LAYER_COLOR ? 0 : DIM_ALPHA)), _text(std::move(text)), _style(style),
      _answer(std::move(answer)), _images(std::move(images)) {}

void MessageBoxLayer::onCreate() {
    setName("MessageBoxLayer");
    setZOrder(ZORDER);
    setTouchEnabled(true);
    addChild(loadLayout("ui/host/message_box.csb"));
    seek<Text>(this, "message_text")->setText(_text);

    auto* ok = seek<Button>(this, "msgbox_ok_btn");
    replaceLook(ok, _images.ok);
    ok->onClick({this, [this] { close(MSGBOX_RESULT_OK); }});

    auto* cancel = seek<Button>(this, "msgbox_cancel_btn");
    replaceLook(cancel, _images.cancel);
    cancel->onClick({this, [this] { close(MSGBOX_RESULT_CANCEL); }});
    cancel->setVisible(hasCancel());
}

void MessageBoxLayer::onEnter() {
    Node* box = seek(this, "box_img");
    box->setScale(0);
    box->runAction(popIn());
    hideClosesBelow();
    // A dialog that went as the question came gives back, at the frame's end, the close it had taken from the one
    // under it.
    after(0, [this] { hideClosesBelow(); });
    MessageBoxLayerEnter.send();
}

void MessageBoxLayer::onExit() {
    for (const Weak<Node>& close : std::exchange(_hiddenCloses, {}))
        if (close) close->setVisible(true);
    MessageBoxLayerClosed.send();
}

// While the question is asked, the closes on the frames of the dialogs under it give way: none of them answers
// meanwhile, and a close above the question's own title would read as a second dialog still open.
void MessageBoxLayer::hideClosesBelow() {
    std::vector<Node*> pending{parent()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node || node == this || !node->isVisible()) continue;
        if (node != parent() && standsOnFrame(node) && dynamic_cast<Button*>(node)) {
            node->setVisible(false);
            _hiddenCloses.emplace_back(node);
            continue;
        }
        pending.insert(pending.end(), node->children().begin(), node->children().end());
    }
}

bool MessageBoxLayer::onBackKey() {
    close(hasCancel() ? MSGBOX_RESULT_CANCEL : MSGBOX_RESULT_OK);
    return true;
}

void MessageBoxLayer::close(MessageBoxResult result) {
    const Answer answer = std::exchange(_answer, {});
    removeFromParent();
    answer(result);
}

}  // namespace qx
