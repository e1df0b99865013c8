// Builds a screen through a fixed chain of hooks, around its layout file or a node that it adopts.
// A screen's own arguments go to its constructor, which only keeps them.
#pragma once

#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/Screen.h"

namespace qx {

// Base is a Screen.
template <class Base>
class BaseNodeLoader : public Placed<Base> {
public:
    // Without a path there is no _rootNode.
    explicit BaseNodeLoader(std::string_view layoutPath = {}) : _layoutPath(layoutPath) {}
    // Takes the node's place and size, with the node as _rootNode. The caller adds the result to the node's parent.
    explicit BaseNodeLoader(Node* adopted) : _adopted(adopted) {}

    // The callback may take the tag. A call that still waits under the same tag is replaced.
    template <class F>
    void delayPerform(double delay, int tag, F callback) {
        stopDelayPerform(tag);
        _delayed[tag] = {this, std::move(callback)};
        const Action fire = act::call(this, [this, tag] { performDelayed(tag); });
        this->runAction(act::sequence({act::delay(delay), fire}).tagged(tag));
    }
    void stopDelayPerform(int tag) {
        this->stopActionByTag(tag);
        _delayed.erase(tag);
    }
    // Runs a waiting call now instead of later.
    void quickDelayPerform(int tag) {
        if (!this->hasAction(tag)) return;
        this->stopActionByTag(tag);
        performDelayed(tag);
    }

protected:
    // Once, in this order; the layout is loaded after the first. The chain stops if a hook removes the screen.
    virtual void onInit() {}
    virtual void onMemberAsigned() {}
    virtual void onLinkBtnCallBack() {}
    virtual void onNodeLoaded() {}
    // At every entry before onEnter, and at every exit before onExit.
    virtual void registEvent() {}
    virtual void unregistEvent() { hallEventBus().off(this); }

private:
    void onCreate() final {
        using Self = BaseNodeLoader;
        for (const auto step :
             {&Self::onInit, &Self::loadNode, &Self::onMemberAsigned, &Self::onLinkBtnCallBack, &Self::onNodeLoaded})
            if (this->isAlive()) (this->*step)();
    }
    void beforeEnter() final {
        Base::beforeEnter();
        takeOverPlacement();
        registEvent();
    }
    void beforeExit() final {
        Base::beforeExit();
        unregistEvent();
    }

    void loadNode() {
        if (Node* node = _adopted)
            adopt(node);
        else if (!_layoutPath.empty())
            this->loadRoot(_layoutPath);
    }
    void adopt(Node* node) {
        this->setAnchorPoint(node->anchorPoint());
        this->setPosition(node->position());
        this->setContentSize(node->contentSize());
        this->addChild(node);
        node->setAnchorPoint({0, 0});
        node->setPosition(0, 0);
        this->_rootNode = node;
    }
    // So that the screen follows the window's shape as the adopted node would have. This needs a parent.
    void takeOverPlacement() {
        const auto* placeholder = dynamic_cast<Placeable*>(std::exchange(_adopted, nullptr).get());
        if (!placeholder) return;
        const Vec2 position = this->position();
        this->setPlacement(placeholder->placement());
        this->setPosition(position);
    }
    void performDelayed(int tag) {
        if (const auto entry = _delayed.extract(tag)) entry.mapped()(tag);
    }

    std::string _layoutPath;
    Weak<Node> _adopted;
    std::map<int, Callback<void(int)>> _delayed;
};

}  // namespace qx
