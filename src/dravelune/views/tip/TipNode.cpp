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

void RisingTip::showTip(std::string_view text, std::optional<float> mostWidth) {
    _text->setText(text);
    // Text too long for the widest banner is made smaller to keep on one line.
    if (mostWidth && _text->contentSize().width + MARGIN > *mostWidth) {
        _text->setOverflow(Overflow::Shrink);
        _text->setFixedSize(*mostWidth - MARGIN, {});
    }
    const Size textSize = _text->contentSize();
    _background->setContentSize({textSize.width + MARGIN, _background->contentSize().height});
    _text->setPosition(_background->contentSize().width / 2, _text->position().y);
    placeIcon(_background);

    // At rest it stands still, as a picture of the table shows it, until its time is up.
    const Action rest = act::call(this, [this] { _fade = after(REST_SECONDS, [this] { fadeAway(); }); });
    _background->runAction(act::sequence({act::moveBy(RISE_SECONDS, {0, _rise}), rest}));
}

void RisingTip::leave() {
    _left = true;
    if (auto leaving = std::exchange(_leaving, {})) leaving();
}

void RisingTip::fadeAway() {
    _fade.reset();
    leave();
    _background->stopAllActions();
    _background->runAction(act::sequence(
        {act::fadeOut(FADE_SECONDS), act::delay(LINGER_SECONDS), act::call(this, [this] { removeFromParent(); })}));
}

void TipNode::placeIcon(Node* background) {
    Node* icon = child("bang_img");
    icon->setPosition(ICON_X, background->contentSize().height / 2);
}

}  // namespace qx::game
