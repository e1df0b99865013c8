// A few threads that take short tasks in turn, such as decoding a picture, so that work handed off the frame loop
// does not pay for a thread of its own each time. They are started as tasks come, up to their number, and wait for
// more once idle; what is still queued when they end is done first.
#pragma once

#include "base/Singleton.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace qx {

class Workers {
public:
    explicit Workers(std::size_t most = defaultCount());
    Workers(const Workers&) = delete;
    ~Workers();

    // One fewer than the processors, and at least two.
    static std::size_t defaultCount();

    // Safe from any thread.
    template <class Task>
    auto run(Task task) -> std::future<decltype(task())> {
        auto job = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = job->get_future();
        add([job] { (*job)(); });
        return result;
    }

private:
    void add(std::function<void()> job);
    void work();

    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _ending = false;
};

inline Singleton<Workers> theWorkers;

}  // namespace qx
