#include "dravelune/views/tip/TipNode.h"

namespace qx::game {

namespace {
constexpr float MARGIN = 250;  // the background is this much wider than its text
constexpr float ICON_X = 70;
constexpr double RISE_SECONDS = 0.4;
constexpr double REST_SECONDS = 1.5;
constexpr double FADE_SECONDS = 1;
constexpr double LINGER_SECONDS = 1;
}  // namespace

void RisingTip::onCreate() {
    loadRoot(_layout);
    _background = child(_backgroundName);
    _text = child<Text>(_textName);
}

void RisingTip::showTip(std::string_view text) {
    _text->setText(text);
    const Size textSize = _text->contentSize();
    _background->setContentSize({textSize.width + MARGIN, _background->contentSize().height});
    _text->setPosition(_background->contentSize().width / 2, _text->position().y);
    placeIcon(_background);

    const Action fade = act::call(_background, [this] {
        _background->stopAllActions();
        _background->runAction(act::sequence(
            {act::fadeOut(FADE_SECONDS), act::delay(LINGER_SECONDS), act::call(this, [this] { removeFromParent(); })}));
    });
    _background->runAction(act::sequence({act::moveBy(RISE_SECONDS, {0, _rise}), act::delay(REST_SECONDS), fade}));
}

void TipNode::placeIcon(Node* background) {
    Node* icon = child("bang_img");
    icon->setPosition(ICON_X, background->contentSize().height / 2);
}

}  // namespace qx::game
