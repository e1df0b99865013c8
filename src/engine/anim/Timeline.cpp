/*
 * Plays the animations of a layout by posing the bound nodes at a moment in time. Selecting an
 * animation stops the timer; starting one poses its first moment, then a timer advances the time,
 * poses the nodes again, fires the events passed and reports the end. Positions are added as
 * offsets, while the other properties are set outright. Handlers may stop or restart the timeline
 * from inside a step, so a step checks after each event that its own timer is still the current
 * one.
 */
#include "engine/anim/Timeline.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/anim/Animation.h"
#include "engine/ui/ImageView.h"

#include <cmath>
#include <numbers>

namespace qx {

namespace {

using Property = Track::Property;

// In the order of the enumeration.
constexpr std::string_view PROPERTY_NAMES[] = {"x",        "y",       "scale", "scale-x", "scale-y",
                                               "rotation", "opacity", "tint",  "visible", "src"};

bool suits(Property property, const Keyframes::Key& key) {
    if (property == Property::Picture) return true;
    return property == Property::Tint ? Color::parse(key.text).has_value() : text::toDouble(key.text).has_value();
}

template <class Shows>
void showPicture(Node& node, const std::string& name) {
    if (auto* shows = dynamic_cast<Shows*>(&node); shows && shows->pictureName() != name) shows->setPicture(name);
}

// Between the keys, a node is moved, turned or scaled only once that shows: by this much, in its parent's units, at
// its farthest corner. A slow drift is then drawn a few times a second and not at every frame.
constexpr float VISIBLE_WAY = 1;

// Offsets are applied as differences, so that a node can be placed anew while it is animated.
void shiftBy(Node& node, Property axis, float& applied, float wanted, bool exactly = true, bool onBeat = true) {
    const float way = std::abs(wanted - applied);
    // A change held back leaves the applied offset alone, so small ones add up until they show:
    // under 1 unit it waits, from 1 to under 8 it waits for a beat, and from 8 it is made at once.
    if (!exactly && (way < VISIBLE_WAY || (!onBeat && way < FAST_WAY))) return;
    const float change = wanted - std::exchange(applied, wanted);
    if (change != 0) node.setPosition(node.position() + (axis == Property::X ? Vec2{change, 0} : Vec2{0, change}));
}

// How far the farthest corner goes for a change of one in the scale, and for one radian of turn.
float reach(const Node& node) {
    const Size size = node.contentSize();
    // Half the diagonal: a node of 60 by 80 at scale 1 gives 50, so a turn of 1 degree moves its
    // corner 0.87 units and is held back, while 2 degrees move it 1.75 and show.
    return std::max(std::abs(node.scaleX()), std::abs(node.scaleY())) * std::hypot(size.width, size.height) / 2;
}

void apply(const Track& track, float time, Node& node, float& shift, bool exactly, bool onBeat) {
    const auto [from, to, progress] = track.keys.spanAt(time);
    const float value = std::lerp(from.number, to.number, progress);
    // A node without a size of its own may hold large children, so it follows at every frame.
    const auto shows = [&](float change, float farthest) {
        const float way = std::abs(change) * farthest;
        return exactly || farthest == 0 || (way >= VISIBLE_WAY && (onBeat || way >= FAST_WAY));
    };
    const float halfSize = std::hypot(node.contentSize().width, node.contentSize().height) / 2;
    constexpr float RADIANS = std::numbers::pi_v<float> / 180;
    switch (track.property) {
    case Property::X:
    case Property::Y: return shiftBy(node, track.property, shift, value, exactly, onBeat);
    case Property::Scale:
        if (shows(value - node.scaleX(), halfSize) || shows(value - node.scaleY(), halfSize)) node.setScale(value);
        return;
    case Property::ScaleX:
        if (shows(value - node.scaleX(), halfSize)) node.setScaleX(value);
        return;
    case Property::ScaleY:
        if (shows(value - node.scaleY(), halfSize)) node.setScaleY(value);
        return;
    case Property::Rotation:
        if (shows((value - node.rotation()) * RADIANS, reach(node))) node.setRotation(value);
        return;
    case Property::Opacity: return node.setOpacity(std::clamp(static_cast<int>(std::lround(value)), 0, 255));
    case Property::Tint:
        // Both texts are known to be colours, because Track::parse() refuses a tint with a key
        // that is not.
        return node.setColor(mix(*Color::parse(from.text), *Color::parse(to.text), std::clamp(progress, 0.f, 1.f)));
    case Property::Visible: return node.setVisible(from.number != 0);
    case Property::Picture: showPicture<ImageView>(node, from.text); return showPicture<Sprite>(node, from.text);
    }
}

}  // namespace

std::optional<Track> Track::parse(std::string_view animation, std::string_view property, std::string_view keys) {
    const auto* name = std::ranges::find(PROPERTY_NAMES, property);
    auto frames = Keyframes::parse(keys);
    if (name == std::end(PROPERTY_NAMES) || !frames) return {};
    const auto which = static_cast<Property>(name - PROPERTY_NAMES);
    if (!std::ranges::all_of(frames->keys(), [&](const auto& key) { return suits(which, key); })) return {};
    return Track{std::string(animation), which, std::move(*frames)};
}

void Timeline::setAnimations(std::shared_ptr<const std::vector<Animation>> animations) {
    _animations = std::move(animations);
}

void Timeline::bindTrack(const Track& track, Node* target) {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.target; });
    // Keeps the track's address and not a copy, so the track must stay where it is for as long as
    // it is bound.
    _bindings.push_back({&track, target});
}

// An empty name takes an animation that is itself unnamed, or else the first; an unknown name
// gives null.
const Animation* Timeline::find(std::string_view animation) const {
    if (!_animations || _animations->empty()) return nullptr;
    const auto found = std::ranges::find(*_animations, animation, &Animation::name);
    if (found != _animations->end()) return &*found;
    return animation.empty() ? &_animations->front() : nullptr;
}

float Timeline::duration(std::string_view animation) const {
    const Animation* found = find(animation);
    return found ? found->length : 0;
}

bool Timeline::select(std::string_view animation) {
    stop();
    _current = find(animation);
    // A layout that could not be loaded has been reported already.
    if (!_current && _animations && !animation.empty()) log::error("missing animation \"{}\"", animation);
    return _current != nullptr;
}

void Timeline::start(std::string_view animation, bool looping) {
    if (!select(animation)) return;
    _looping = looping;
    _time = 0;
    _nextEvent = 0;
    pose();
    // With decorations off, a looping animation rests at its first pose; one that ends still runs,
    // so its events and completion are reported.
    if (!looping || theDirector->showsDecorations()) resume();
}

void Timeline::showAt(float seconds, std::string_view animation) {
    if (!select(animation)) return;
    _time = std::clamp(seconds, 0.f, _current->length);
    // Events before this moment count as past, and one exactly at it is still to come: with events
    // at 0.2 and 0.5, showing 0.5 leaves the second for a later resume().
    _nextEvent =
        std::ranges::lower_bound(_current->events, _time, {}, &Keyframes::Key::time) - _current->events.begin();
    pose();
}

// Clearing the timer also tells a step under way, through reach(), that it must not go on.
void Timeline::stop() { _host.cancel(std::exchange(_timer, TimerId::None)); }

void Timeline::resume() {
    if (_current && !isPlaying()) _timer = _host.every(0, [this](double elapsed) { advance(elapsed); });
}

std::int64_t decorationBeat() {
    return static_cast<std::int64_t>(std::floor((theLoop->now() + TIME_TOLERANCE) * DECORATION_BEATS));
}

void Timeline::pose(bool exactly) {
    const std::int64_t beat = decorationBeat();
    // Taken once for all bindings; inside the loop, the first would use up the beat and the rest
    // would miss it.
    const bool onBeat = std::exchange(_beat, beat) != beat;
    for (Binding& binding : _bindings) {
        if (!binding.target) continue;
        // A track of another animation has its offset taken back; its scale, colour or picture
        // stays as it was left.
        if (binding.track->animation == _current->name)
            apply(*binding.track, _time, *binding.target, binding.shift, exactly, onBeat);
        else
            shiftBy(*binding.target, binding.track->property, binding.shift, 0);
    }
}

void Timeline::onFrameEvent(std::string_view event, Callback<> handler) {
    const auto same =
        std::ranges::find(_eventHandlers, event, [](const auto& entry) -> std::string_view { return entry.first; });
    if (same != _eventHandlers.end()) {
        same->second = std::move(handler);
    } else {
        _eventHandlers.emplace_back(event, std::move(handler));
    }
}

// Tells whether the step that fired the event may go on: false once a handler has stopped or
// restarted the timeline, or the host is gone. The general handler hears the event before those
// bound to its name.
bool Timeline::reach(const std::string& event, TimerId run) {
    const auto stillRunning = [&] { return _host.isAlive() && _timer == run; };
    _eventHandler(event);
    if (!stillRunning()) return false;
    const auto handlers = _eventHandlers;  // a handler may replace them
    for (const auto& [name, handler] : handlers) {
        if (name != event) continue;
        handler();
        if (!stillRunning()) return false;
    }
    return true;
}

void Timeline::advance(double elapsed) {
    const Animation& animation = *_current;
    const TimerId run = _timer;
    const float reached = _time + static_cast<float>(elapsed) * _speed;
    _time = std::min(reached, animation.length);
    // The end is posed exactly, or the last small move could be held back for good.
    pose(reached >= animation.length);

    // The time is held at the length until here, so events at the very end fire before a loop
    // wraps. The index moves on before the handler runs, since the handler may set it anew.
    while (_nextEvent < animation.events.size() && animation.events[_nextEvent].time <= _time) {
        if (!reach(animation.events[_nextEvent++].text, run)) return;
    }
    if (reached < animation.length) return;

    if (_looping) {
        // A length of 1 reached at 1.1 goes on from 0.1; events up to there fire in the next step.
        _time = animation.length > 0 ? std::fmod(reached, animation.length) : 0;
        _nextEvent = 0;
        pose();
    } else {
        stop();
    }
    // Comes last, after the timer is stopped or the loop wound back, so that a handler may start
    // another animation without this step undoing it.
    _completeHandler(animation.name);
}

}  // namespace qx
