/*
 * Shows the busy overlay and reports how each wait ended. A wait starts in begin and ends in
 * finish, in onExit or by being taken over; each path takes the callback out of _done before
 * calling it, so that it is told only once.
 */
#include "host/WaitingLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace qx {

namespace {

constexpr const char* NAME = "WaitingLayer";
constexpr int EMBEDDED_ZORDER = 10;
// Most answers come sooner than this, and a spinner that only flashes is worse than none.
constexpr double APPEAR_DELAY = 0.2;
constexpr double APPEAR_SECONDS = 0.15;

}  // namespace

void WaitingLayer::show(bool visible, bool cancellable, double timeout, Done done) {
    WaitingLayer* layer = shared();
    if (!visible) {
        if (layer) layer->finish(WAITINGLAYER_RESULT_OK);
        return;
    }
    if (!layer) {
        layer = create<WaitingLayer>();
        layer->_isShared = true;
        theDirector->runningScene()->addChild(layer, ZORDER);
    }
    layer->begin(cancellable, timeout, std::move(done));
}

bool WaitingLayer::isShowing() { return shared() != nullptr; }

WaitingLayer* WaitingLayer::embed(Node* parent) {
    auto* layer = create<WaitingLayer>();
    parent->addChild(layer, EMBEDDED_ZORDER);
    layer->alignWithScreen();
    return layer;
}

void WaitingLayer::embedWhile(bool busy, WaitingLayer*& slot, Node* parent, int zOrder) {
    // Nothing to do when the slot already matches, so repeated calls neither stack overlays nor
    // remove one twice.
    if (busy == (slot != nullptr)) return;
    if (busy) {
        slot = embed(parent);
        slot->setZOrder(zOrder);
    } else {
        std::exchange(slot, nullptr)->removeFromParent();
    }
}

WaitingLayer* WaitingLayer::shared() {
    // Passes over embedded overlays and one that is no longer alive, so a new wait never takes
    // over a layer on its way out.
    for (Node* node : theDirector->runningScene()->children())
        if (auto* layer = dynamic_cast<WaitingLayer*>(node); layer && layer->_isShared && layer->isAlive())
            return layer;
    return nullptr;
}

void WaitingLayer::onCreate() {
    setName(NAME);
    setTouchEnabled(true);
    addChild(loadLayout("ui/host/waiting.csb"));
    auto* cancel = seek<Button>(this, "waiting_cancel_btn");
    cancel->onClick({this, [this] { finish(WAITINGLAYER_RESULT_CANCEL); }});
    _cancelButton = cancel;

    // Only the sight of it is delayed: touches are enabled from the start.
    setOpacity(0);
    runAction(act::sequence({act::delay(APPEAR_DELAY), act::fadeIn(APPEAR_SECONDS)}));
    every(0, [this] { alignWithScreen(); });
}

void WaitingLayer::begin(bool cancellable, double timeout, Done done) {
    _cancellable = cancellable;
    _cancelButton->setVisible(cancellable);
    // The timer of the wait taken over must go, or it would end the new one too early.
    cancel(_timeout);
    if (timeout > 0) _timeout = after(timeout, [this] { finish(WAITINGLAYER_RESULT_TIMEOUT); });
    std::exchange(_done, std::move(done))(WAITINGLAYER_RESULT_CLOSE);
}

void WaitingLayer::finish(WaitingResult result) {
    // Taken before the removal, since onExit would otherwise report it as closed. The local copy
    // also stays valid if the layer goes.
    const Done done = std::exchange(_done, {});
    removeFromParent();
    done(result);
}

void WaitingLayer::onExit() { std::exchange(_done, {})(WAITINGLAYER_RESULT_CLOSE); }

bool WaitingLayer::onBackKey() {
    if (_cancellable) finish(WAITINGLAYER_RESULT_CANCEL);
    // The shared overlay swallows the key even when it cannot be cancelled.
    return _isShared;
}

// Disregards scale, so that the overlay grows with a dialog that is popping in.
void WaitingLayer::alignWithScreen() {
    Vec2 origin;
    for (const Node* node = parent(); node; node = node->parent()) {
        const Size size = node->contentSize();
        origin += node->position() - Vec2{node->anchorPoint().x * size.width, node->anchorPoint().y * size.height};
    }
    // A parent of 200 by 100 at (300, 200), anchored at its middle, starts at (200, 150), so the
    // layer goes to (-200, -150).
    setPosition(-origin);
}

}  // namespace qx
