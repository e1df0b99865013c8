/*
 * Runs queued jobs on threads started on demand. The mutex guards the queue, the thread list, the
 * idle count and the ending flag, and is released while a job runs.
 */
#include "base/Workers.h"

#include <algorithm>

namespace qx {

Workers::Workers(std::size_t most) : _most(std::max<std::size_t>(1, most)) {}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

std::size_t Workers::defaultCount() {
    const std::size_t processors = std::thread::hardware_concurrency();
    // Eight processors give 7; one, or an unknown count reported as 0, gives 2.
    return std::max<std::size_t>(2, processors > 1 ? processors - 1 : 1);
}

void Workers::add(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(job));
        // A task that finds every thread busy starts another, while there are fewer than their number.
        if (_idle < _queue.size() && _threads.size() < _most) _threads.emplace_back([this] { work(); });
    }
    _wake.notify_one();
}

void Workers::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        ++_idle;
        _wake.wait(lock, [this] { return _ending || !_queue.empty(); });
        --_idle;
        // An empty queue here means the pool is ending; while jobs remain, they are still taken.
        if (_queue.empty()) return;
        std::function<void()> job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        // A task's exception ends up in the future that run() returned, since the job wraps a
        // packaged_task.
        job();
        lock.lock();
    }
}

}  // namespace qx
