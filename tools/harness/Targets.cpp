// Finding and listing what is on the screen.
#include "engine/ClassName.h"
#include "engine/Input.h"
#include "engine/ui/CheckBox.h"
#include "harness/Driver.h"

namespace qx {

namespace {

// A screen also answers to the name of its class.
bool isNamed(const Node* node, std::string_view name) {
    // A node with a name of its own still answers to its class, but only when the name asked for
    // starts with a capital. The search in the raw type name rules out other classes before
    // className is asked.
    if (node->name() == name) return true;
    return std::isupper(static_cast<unsigned char>(name.front())) && text::contains(typeid(*node).name(), name) &&
           className(node) == name;
}

// Keeps the candidates' order. A quoted step compares displayed text, and partial matches count
// only when no text matches in full; a name must match exactly.
std::vector<Node*> matching(const std::vector<Node*>& candidates, std::string_view step) {
    int number = 0;
    // Only digits after the last # are a number: in "Table #3" the closing quote follows the 3, so
    // the text stays whole.
    if (const auto mark = step.rfind('#'); mark != step.npos && text::isDigits(step.substr(mark + 1))) {
        number = text::toInt(step.substr(mark + 1)).value_or(0);
        step = step.substr(0, mark);
    }
    std::vector<Node*> exact, partial;
    // Also keeps isNamed from taking the first character of an empty name.
    if (step.empty()) return exact;
    const bool isText = step.size() > 2 && step.starts_with('"');
    const std::string_view words = isText ? step.substr(1, step.size() - 2) : "";
    for (Node* node : candidates) {
        const std::string shown = isText ? node->displayedText() : "";
        if (isText ? shown == words : isNamed(node, step)) exact.push_back(node);
        if (isText && text::contains(shown, words)) partial.push_back(node);
    }
    const auto& found = exact.empty() ? partial : exact;
    if (number == 0) return found;
    // Numbers count from the end of the list: with five found, #2 gives index 3 and #6 gives
    // nothing, while #0 acts as no number.
    return number <= std::ssize(found) ? std::vector{found[found.size() - number]} : std::vector<Node*>{};
}

void describe(const Node* node, int depth, std::string& lines) {
    // An invisible node hides its whole subtree from the listing.
    if (!node->isVisible()) return;
    const std::string words = node->displayedText();
    const bool listed = !node->name().empty() || !words.empty() || node->isTouchEnabled() || depth == 0;
    if (listed) {
        const Rect box = node->worldBox();
        lines += format("{:{}}{} <{}>", "", depth, node->name(), className(node));
        // Line breaks are escaped so that each node keeps to one line.
        if (!words.empty()) lines += format(" \"{}\"", text::replaceAll(words, "\n", "\\n"));
        const auto* check = dynamic_cast<const CheckBox*>(node);
        lines += format(" {:.0f},{:.0f} {:.0f}x{:.0f}{}{}\n", box.x, box.y, box.width, box.height,
                        node->isTouchEnabled() ? " touch" : "", check && check->isSelected() ? " ticked" : "");
    }
    // Children of an unlisted node take its depth, so skipped containers add no indent.
    for (const Node* child : node->children()) describe(child, depth + listed, lines);
}

}  // namespace

std::vector<Node*> Driver::findAll(std::string_view target) {
    std::vector<Node*> candidates = Input::shownNodes();
    // Each step before a slash narrows the candidates to nodes within its matches; a step without
    // matches leaves none. Slashes are sought only before the first quote, so Panel/"1/2" splits
    // once and a quoted text can only be the last step.
    for (std::size_t slash; (slash = target.substr(0, target.find('"')).find('/')) != target.npos;
         target.remove_prefix(slash + 1)) {
        const auto scopes = matching(candidates, target.substr(0, slash));
        std::erase_if(candidates, [&](const Node* node) {
            return std::ranges::none_of(scopes, [node](const Node* scope) { return node->isWithin(scope); });
        });
    }
    return matching(candidates, target);
}

Node* Driver::find(std::string_view target) {
    // Takes the first match in the order of Input::shownNodes, or null when there is none.
    const auto found = findAll(target);
    return found.empty() ? nullptr : found.front();
}

// The names on the way from the scene down to the node, for a message.
std::string Driver::path(const Node* node) {
    std::vector<std::string> names;
    // Unnamed nodes are left out, except the root, which gives its class name instead.
    for (; node; node = node->parent())
        if (!node->name().empty() || !node->parent())
            names.push_back(node->name().empty() ? className(node) : node->name());
    std::ranges::reverse(names);
    return text::join(names, "/");
}

std::string Driver::tree() {
    std::string lines;
    describe(theDirector->runningScene(), 0, lines);
    describe(theDirector->overlay(), 0, lines);
    return lines;
}

}  // namespace qx
