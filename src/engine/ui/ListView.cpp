#include "engine/ui/ListView.h"

namespace qx {

// Children keep the order of adding, so those that belong after the new item are added again.
void ListView::insertItem(Node* item, int index) {
    const std::vector<Node*> later(items().begin() + std::clamp(index, 0, itemCount()), items().end());
    addItem(item);
    for (Node* moved : later)
        if (moved != item) addItem(moved);
}

void ListView::removeItem(int index) {
    if (Node* removed = item(index)) removed->removeFromParent();
}

void ListView::arrange() {
    float length = 2 * _padding - _gap;
    for (const Node* item : items())
        if (item->isVisible()) length += along(restingSize(*item)) + _gap;
    setInnerLength(length);

    float distance = _padding + (_centred ? std::max(0.0f, (along(contentSize()) - length) / 2) : 0.0f);
    for (Node* item : items()) {
        if (!item->isVisible()) continue;
        const Size size = restingSize(*item);
        setCorner(*item, cornerAt(distance, size, _align));
        distance += along(size) + _gap;
    }
}

}  // namespace qx
