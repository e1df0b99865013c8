// What every screen has, whatever kind of node it is: a layout, its widgets by name, and clicks that end with it.
// docs/screens.md shows a whole screen.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "hall/ui/common/ToastLayer.h"

namespace qx {

template <class Base>
class Screen : public Base {
public:
    using Base::Base;

    // Never null: a missing widget logs an error. "a/b" looks for b below a.
    template <class T = Node>
    T* child(std::string_view name) {
        return seek<T>(_rootNode ? _rootNode : this, name);
    }

protected:
    // Loads the layout as _rootNode, in place of an earlier one.
    Layout* loadRoot(std::string_view path) {
        if (_rootNode) _rootNode->removeFromParent();
        Layout* root = loadLayout(path);
        this->addChild(root);
        _rootNode = root;
        return root;
    }
    // The root as the player of its file's animations; null for an adopted node that is not a layout.
    Layout* timeline() const { return dynamic_cast<Layout*>(_rootNode); }

    // The click sound plays by itself; Widget::onClick is the silent form.
    template <class F>
    void onClick(Widget* widget, F handler) {
        widget->setClickSound(true);
        widget->onClick({this, std::move(handler)});
    }
    template <class F>
    void onClick(std::string_view name, F handler) {
        onClick(child<Widget>(name), std::move(handler));
    }

    void setText(std::string_view name, std::string_view words) { child<Text>(name)->setText(words); }
    void setShown(std::string_view name, bool shown) { child(name)->setVisible(shown); }
    static void showToast(std::string_view words, double seconds = ToastLayer::DEFAULT_SECONDS) {
        ToastLayer::show(words, seconds);
    }

    Node* _rootNode = nullptr;
};

}  // namespace qx
