#include "harness/Monkey.h"

#include "engine/Input.h"

#include <deque>

namespace qx {

namespace {

constexpr std::size_t INPUTS_REPORTED = 12;
constexpr std::array TYPED{"13800138000", "123456", "abc123xyz", "月儿😀", "%s%n<b>&'", "-1", "99999999999999999999"};

}  // namespace

Vec2 Monkey::anywhere() {
    return {_random.real(0, theDirector->visibleSize().width), _random.real(0, DESIGN_SIZE.height)};
}

// On one of the controls above the topmost cover, or on that cover.
Vec2 Monkey::somewhereLive() {
    const Rect screen{{}, theDirector->visibleSize()};
    std::vector<Rect> boxes;
    for (const Node* node : Input::shownNodes()) {
        const Rect box = node->isTouchEnabled() ? node->worldBox().intersection(screen) : Rect{};
        if (!box.empty()) boxes.push_back(box);
        if (box == screen && node->swallowsTouches() && boxes.size() > 1) break;
    }
    const Rect box = boxes.empty() ? screen : _random.pick(boxes);
    return {_random.real(box.x, box.right()), _random.real(box.y, box.top())};
}

std::string Monkey::nextLine() {
    if (theDirector->exitStatus()) return "restart";
    if (theInput->focus() && _random.chance(0.7)) return format("type \"{}\"", _random.pick(TYPED));
    const int roll = _random.between(1, 1000);
    const Vec2 point = roll <= 800 ? somewhereLive() : anywhere();
    const Vec2 other = anywhere();
    if (roll <= 60) return format("drag {:.0f} {:.0f} {:.0f} {:.0f}", point.x, point.y, other.x, other.y);
    if (roll <= 840) return format("tap {:.0f} {:.0f}", point.x, point.y);
    if (roll <= 880) return "back";
    if (roll <= 995) return format("wait {:.1f}", _random.real(0.1, 2));
    if (roll <= 997) return format("background {}", _random.between(1, 20));
    return format("resize {:.0f}", _random.real(MIN_SCREEN_WIDTH, MAX_SCREEN_WIDTH));
}

void Monkey::run(int inputs) {
    std::deque<std::string> recent;
    for (int input = 1; input <= inputs; ++input) {
        recent.push_back(nextLine());
        if (recent.size() > INPUTS_REPORTED) recent.pop_front();
        log::debug("monkey {}: {}", input, recent.back());
        try {
            _driver.run(recent.back(), "monkey");
        } catch (const DriveFailure& failure) {
            throw DriveFailure(format("input {}: {}\nafter: {}", input, failure.what(),
                                      text::join({recent.begin(), recent.end()}, "; ")));
        }
    }
}

}  // namespace qx
