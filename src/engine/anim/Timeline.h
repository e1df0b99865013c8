// Plays the keyframed animations of a layout or a skeleton, one at a time, while its node is running.
#pragma once

#include "engine/Node.h"

namespace qx {

struct Animation;
struct Track;

class Timeline {
public:
    explicit Timeline(Node& host) : _host(host) {}

    // From the start. No name means the unnamed animation, or else the first; an unknown one logs an error.
    void play(std::string_view animation = {}) { start(animation, false); }
    void loop(std::string_view animation = {}) { start(animation, true); }
    // Stays at the present moment.
    void stop();
    void resume();
    // These show a moment of an animation and stop there, without events.
    void showAt(float seconds, std::string_view animation = {});
    void showStart(std::string_view animation = {}) { showAt(0, animation); }
    void showEnd(std::string_view animation = {}) { showAt(duration(animation), animation); }
    void setSpeed(float speed) { _speed = speed; }

    bool isPlaying() const { return _timer != TimerId::None; }
    bool hasAnimation(std::string_view animation = {}) const { return find(animation) != nullptr; }
    float duration(std::string_view animation = {}) const;

    // Every frame event, by the name that the animation gives it.
    void onFrameEvent(Callback<void(const std::string& event)> handler) { _eventHandler = std::move(handler); }
    // Each time the animation reaches the frame event of that name; replaces the handler given for it before.
    void onFrameEvent(std::string_view event, Callback<> handler);
    // At the end of an animation, and of each round of a loop.
    void onComplete(Callback<void(const std::string& animation)> handler) { _completeHandler = std::move(handler); }

    // For the loader. The tracks live as long as the animations.
    void setAnimations(std::shared_ptr<const std::vector<Animation>> animations);
    void bindTrack(const Track& track, Node* target);

private:
    struct Binding {
        const Track* track;
        Weak<Node> target;
        float shift = 0;  // how far an x or y track has moved its node
    };

    const Animation* find(std::string_view animation) const;
    bool select(std::string_view animation);
    void start(std::string_view animation, bool looping);
    void advance(double elapsed);
    // False when a handler removed, stopped or restarted the animation.
    bool reach(const std::string& event, TimerId run);
    // Exactly, or only what shows between the keys.
    void pose(bool exactly = true);

    Node& _host;
    std::shared_ptr<const std::vector<Animation>> _animations;
    std::vector<Binding> _bindings;
    const Animation* _current = nullptr;
    Callback<void(const std::string&)> _eventHandler;
    std::vector<std::pair<std::string, Callback<>>> _eventHandlers;  // by event name
    Callback<void(const std::string&)> _completeHandler;
    TimerId _timer = TimerId::None;
    std::size_t _nextEvent = 0;
    std::int64_t _beat = -1;  // that the last pose was in
    float _time = 0;
    float _speed = 1;
    bool _looping = false;
};

}  // namespace qx
