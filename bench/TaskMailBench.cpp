#include "base/Clock.h"
#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ListView.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "harness/Driver.h"
#include "host/Myself.h"
#include "local/Mails.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace qx {
namespace {

constexpr int ROWS = 100;
constexpr int DAILY_CATEGORY = 30028;

// A hundred more daily quests in the task centre's first tab, as the world would hold them, before the login that
// hands them to the player.
void withQuests() {
    const local::QuestRule model =
        *std::ranges::find(local::theWorld->quests, 920, [](const local::QuestRule& rule) { return rule.quest.id; });
    for (int made = 0; made < ROWS; ++made) {
        local::QuestRule rule = model;
        rule.quest.id = 50000 + made;
        rule.quest.categoryId = DAILY_CATEGORY;
        rule.quest.title = format("完成{}局游戏", made + 20);
        rule.quest.reqEventCount = made + 20;
        local::theWorld->quests.push_back(std::move(rule));
    }
}

// A hundred unread system mails of a day each, half of them paying wealth.
void withMails() {
    for (int made = 0; made < ROWS; ++made) {
        local::Mail mail;
        mail.type = local::Mails::SYSTEM;
        mail.title = format("系统邮件{}", made + 1);
        mail.body = "感谢您的支持，请查收附件。";
        mail.expires = theClock->serverNow() + 86400;
        if (made % 2 == 0) {
            mail.attachment = local::MailAttachment::Item;
            mail.gives.giveItems = {{.giveItemType = GIVE_ITEM_TYPE_WEALTH, .param1 = 25000}};
        }
        local::theMails->send(theMyself->GetId(), std::move(mail));
    }
}

ListView* listOf(std::string_view name) { return dynamic_cast<ListView*>(Driver::find(name)); }

ListView* shownList(std::string_view name, std::size_t rows) {
    ListView* list = listOf(name);
    return list && std::cmp_greater_equal(list->itemCount(), rows) ? list : nullptr;
}

// The route's call and the dialog's first drawing, and the frame in which its first rows arrive and are drawn, over a
// lobby drawn once so that the lobby's own pictures are at hand. The mail box asks the local mail service for its list
// half a second after it opens: the frames of that wait, which only draw the lobby, are left out; the answer, served
// on this thread, is in the figure. The rows below those shown at first follow a batch a frame: the longest of those
// frames is kept apart.
constexpr int MOST_FRAMES = 600;

struct Opening {
    double seconds = 0;
    double longestBatch = 0;
};

Opening openAndFill(Driver& driver, Node* (*open)(), std::string_view name, std::size_t rows, Node*& screen) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };
    Opening opening;
    const auto start = Clock::now();
    screen = open();
    theDirector->render();
    opening.seconds = seconds(start);
    const auto hasRows = [name] { return listOf(name) && listOf(name)->itemCount() > 0; };
    for (int frame = 0; !hasRows(); ++frame) {
        if (frame == MOST_FRAMES) throw DriveFailure("the rows never came");
        const auto before = Clock::now();
        driver.frame();
        if (hasRows()) opening.seconds += seconds(before);
    }
    for (int frame = 0; !shownList(name, rows); ++frame) {
        if (frame == MOST_FRAMES) throw DriveFailure("the later rows never came");
        const auto before = Clock::now();
        driver.frame();
        opening.longestBatch = std::max(opening.longestBatch, seconds(before));
    }
    return opening;
}

void openWithRows(benchmark::State& state, bool again, void (*before)(), void (*after)(), Node* (*open)(),
                  std::string_view list, std::size_t rows) {
    double longestBatch = 0;
    for (auto _ : state) {
        Driver driver;
        if (before) before();
        driver.run("login\n");
        if (after) after();
        Node* screen = nullptr;
        if (again) {
            openAndFill(driver, open, list, rows, screen);
            screen->removeFromParent();
            driver.frame();
        }
        theDirector->render();
        const Opening opening = openAndFill(driver, open, list, rows, screen);
        state.SetIterationTime(opening.seconds);
        longestBatch = std::max(longestBatch, opening.longestBatch);
        state.counters["rows"] = static_cast<double>(shownList(list, rows)->itemCount());
        screen->removeFromParent();
        driver.frame();
    }
    state.counters["batch_frame_ms"] = longestBatch * 1000;
}

Node* taskCentre() { return ROUTE_TASK.open(); }
Node* mailBox() { return ROUTE_MESSAGE.open(); }

void TaskCentreWithAHundredQuests(benchmark::State& state, bool again) {
    openWithRows(state, again, withQuests, nullptr, taskCentre, "quest_list", ROWS);
}
void MailBoxWithAHundredMails(benchmark::State& state, bool again) {
    openWithRows(state, again, nullptr, withMails, mailBox, "mail_list", ROWS);
}
BENCHMARK_CAPTURE(TaskCentreWithAHundredQuests, First, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(TaskCentreWithAHundredQuests, Again, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(MailBoxWithAHundredMails, First, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(MailBoxWithAHundredMails, Again, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// One frame of the list while it scrolls up and down, without the graphics driver's share.
void scrollRows(benchmark::State& state, void (*before)(), void (*after)(), Node* (*open)(), std::string_view name) {
    Driver driver;
    if (before) before();
    driver.run("login\n");
    if (after) after();
    open();
    driver.until([&] { return shownList(name, ROWS) != nullptr; }, "the rows");
    driver.wait(1);
    ListView* list = shownList(name, ROWS);
    state.counters["rows"] = static_cast<double>(list->itemCount());
    bench::scrollFrames(state, list);
}

void TaskCentreScrollFrame(benchmark::State& state) {
    scrollRows(state, withQuests, nullptr, taskCentre, "quest_list");
}
BENCHMARK(TaskCentreScrollFrame)->Unit(benchmark::kMillisecond);
void MailBoxScrollFrame(benchmark::State& state) { scrollRows(state, nullptr, withMails, mailBox, "mail_list"); }
BENCHMARK(MailBoxScrollFrame)->Unit(benchmark::kMillisecond);

// A lobby frame while a long broadcast scrolls through the banner, without the graphics driver's share, over a lobby
// drawn once. The banner's own share is that less the same number of lobby frames with the banner hidden, so the
// lobby's animations stay out.
void BroadcastBannerFrame(benchmark::State& state) {
    Driver driver;
    driver.run("login\nserver push broadcast "
               "今晚八点比赛场开赛，冠军独得十万金蛋，报名从现在开始，快来和好友一起组队参加吧，祝大家好运连连\n"
               "until TrumpetLayer\nwait 2.5\n");
    Node* banner = Driver::find("TrumpetLayer");
    if (!banner) return state.SkipWithError("no banner");
    theRenderer->discardBatches();
    // The driver ticks without drawing: the lobby's first drawing, with all its pictures and glyphs made, stays out.
    theDirector->render();
    using Clock = std::chrono::steady_clock;
    const auto frames = [](std::int64_t count) {
        const auto start = Clock::now();
        for (std::int64_t frame = 0; frame < count; ++frame) {
            theDirector->tick(1.0 / 60);
            theDirector->render();
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / static_cast<double>(count);
    };
    const auto start = Clock::now();
    for (auto _ : state) {
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
    const double shown = std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                         static_cast<double>(state.iterations());
    banner->setVisible(false);
    frames(1);
    const double hidden = frames(state.iterations());
    state.counters["banner_ms"] = shown - hidden;
    state.counters["lobby_ms"] = hidden;
}
BENCHMARK(BroadcastBannerFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace qx
