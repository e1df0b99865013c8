#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// Pictures have soft margins that may hang over the edge.
constexpr float OVERHANG = 14;

bool isControl(const Node* node) {
    return node->isTouchEnabled() && (dynamic_cast<const Button*>(node) || dynamic_cast<const CheckBox*>(node) ||
                                      dynamic_cast<const EditBox*>(node));
}

// What lies in a scrolling or clipping view may rightly be out of sight.
bool isClipped(const Node* node) {
    return node->parent() && (node->parent()->clipsChildren() || isClipped(node->parent()));
}

}  // namespace

std::vector<std::string> findFlaws() {
    const Rect screen = Rect{{}, theDirector->visibleSize()}.grown(OVERHANG);
    std::vector<std::string> flaws;
    for (const Node* node : Input::shownNodes()) {
        if (node->isTextCutOff()) flaws.push_back(format("{} cuts off \"{}\"", node->name(), node->displayedText()));
        const Rect box = node->worldBox();
        if (isControl(node) && !isClipped(node) &&
            !(screen.contains(box.origin()) && screen.contains({box.right(), box.top()})))
            flaws.push_back(format("{} is off the screen", node->name()));
    }
    return flaws;
}

}  // namespace qx::gallery
