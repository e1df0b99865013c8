#include "base/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace qx {
namespace {

// Tasks handed in from several threads at once each run once and give their results, on no more threads than the
// workers' number, none of them the thread that handed them in.
TEST(Workers, TasksFromAnyThreadRunOnceEachOnAtMostTheirNumberOfThreads) {
    constexpr std::size_t MOST = 3;
    Workers workers(MOST);
    std::mutex mutex;
    std::set<std::thread::id> ran;
    std::vector<std::future<int>> results(64);
    const auto handIn = [&](std::size_t from) {
        for (std::size_t i = from; i < results.size(); i += 2)
            results[i] = workers.run([&, i] {
                const std::scoped_lock lock(mutex);
                ran.insert(std::this_thread::get_id());
                return static_cast<int>(i) * 2;
            });
    };
    std::thread other(handIn, 1);
    handIn(0);
    other.join();
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].get(), static_cast<int>(i) * 2);
    EXPECT_LE(ran.size(), MOST);
    EXPECT_FALSE(ran.contains(std::this_thread::get_id()));
}

// What is still queued when the workers end is done before they have ended.
TEST(Workers, WhatIsQueuedAtTheEndIsDone) {
    std::atomic<int> done = 0;
    std::vector<std::future<void>> results;
    {
        Workers workers(1);
        for (int i = 0; i < 20; ++i)
            results.push_back(workers.run([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++done;
            }));
    }
    EXPECT_EQ(done, 20);
    for (auto& result : results) EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

}  // namespace
}  // namespace qx
