#include "hall/ui/base/DialogBase.h"

#include "base/Log.h"
#include "engine/ClassName.h"
#include "hall/mgrs/AudioMgr.h"
#include "host/PopActions.h"

#include <limits>

namespace qx {

namespace {

constexpr int TAG_POP = 7001;

}  // namespace

ModalLayer::ModalLayer(Color color) : Screen(color) {
    setName(NAME);
    setTouchEnabled(true);
}

void ModalLayer::beforeEnter() { log::debug("Opened {}", className(this)); }

void ModalLayer::beforeExit() { log::debug("Closed {}", className(this)); }

void ModalLayer::showEnterAnimation(Node* node, Callback<> onDone) {
    if (_closing) return;
    _poppedIn = node;
    node->setAnchorPoint(ANCHOR_CENTER);
    node->setPosition(theDirector->center());
    node->setScale(0);
    node->stopActionByTag(TAG_POP);
    node->runAction(act::sequence({popIn(), act::call(std::move(onDone))}).tagged(TAG_POP));
}

void ModalLayer::runCloseAnimationAndRemove(Node* node, Callback<> onDone) {
    if (std::exchange(_closing, true)) return;

    Layer* cover = create<Layer>();
    cover->setTouchEnabled(true);
    addChild(cover, std::numeric_limits<int>::max());

    node->stopActionByTag(TAG_POP);
    node->runAction(popOut());
    // Not an action, so that a screen that stops its actions cannot be left covering everything.
    theLoop->after(this, POP_DURATION, [this, onDone] {
        onDone();
        removeFromParent();
    });
}

void ModalLayer::dismiss(Callback<> onDone) {
    if (_closing) return;
    theAudioMgr->playClick();
    // The panel that popped in pops out about its own middle, not the layout's corner around it.
    Node* panel = _poppedIn.get();
    runCloseAnimationAndRemove(panel ? panel : _rootNode ? _rootNode : this, std::move(onDone));
}

void ModalLayer::yieldClose(std::string_view closeName, Node* over) {
    Node* close = child(closeName);
    close->setVisible(false);
    over->whenExits({this, [close = Weak<Node>(close)] {
                         if (close) close->setVisible(true);
                     }});
}

bool ModalLayer::isPoppingIn() const { return _poppedIn && _poppedIn->hasAction(TAG_POP); }

void ModalLayer::onTouchEnded(const Touch& touch) {
    // While the panel is still growing, the second half of a double tap would count as outside it.
    if (!_panel || isPoppingIn()) return;
    const Rect panel = _panel->worldBox();
    if (!panel.contains(touch.location) && !panel.contains(touch.start)) onClose();
}

bool ModalLayer::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && !_closing) onTouchEnded(touch);
    return true;
}

bool ModalLayer::onBackKey() {
    if (!_keyboardEnabled) return false;
    if (!_closing) onKeyBack();
    return true;
}

}  // namespace qx
