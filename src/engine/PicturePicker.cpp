// The desktop's file chooser, run as a child process whose answer the frame loop reads without waiting for it.
#include "base/Loop.h"
#include "engine/Desktop.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The child is given this process's environment as it stands.
extern char** environ;

namespace qx {

namespace {

constexpr double POLL_SECONDS = 0.1;
constexpr const char* CHOOSER = "zenity";

// Empty PATH entries are passed over. exists() is given an error code, so a folder that can't be
// looked into counts as not holding the program instead of throwing.
bool onPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::filesystem::path folder(std::string(rest.substr(0, colon)));
        std::error_code error;
        if (!folder.empty() && std::filesystem::exists(folder / program, error)) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// Shared with the poll's callback, so it outlives pickPicture() and lasts from one tick to the
// next.
struct Chooser {
    pid_t pid = 0;
    int output = -1;
    std::string answer;
    TimerId poll = TimerId::None;
};

}  // namespace

// False means that no chooser was started and `done` is not called; after true, the answer comes
// from a later tick of the poll.
bool Desktop::pickPicture(Callback<void(std::optional<std::string>)> done) {
    if (_headless || !onPath(CHOOSER)) return false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string arguments[] = {CHOOSER, "--file-selection", "--title=选择头像图片",
                               "--file-filter=图片 | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), nullptr};
    auto chooser = std::make_shared<Chooser>();
    const int spawned = posix_spawnp(&chooser->pid, CHOOSER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own copy of the write end by now, and this side only reads.
    close(pipeEnds[1]);
    // posix_spawnp answers an error number, not -1.
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    chooser->output = pipeEnds[0];
    // With nothing to read, read() now returns -1 at once, which ends the drain loop instead of
    // holding up the frame.
    fcntl(chooser->output, F_SETFL, fcntl(chooser->output, F_GETFL) | O_NONBLOCK);
    chooser->poll = theLoop->every(&_owner, POLL_SECONDS, [chooser, done] {
        const auto drain = [&chooser] {
            char buffer[512];
            for (ssize_t got; (got = read(chooser->output, buffer, sizeof buffer)) > 0;)
                chooser->answer.append(buffer, static_cast<std::size_t>(got));
        };
        // Emptied on each tick, so a child that writes much is not stuck on a full pipe.
        drain();
        int status = 0;
        // Gives 0 while the child runs; once it has ended, this also reaps it.
        if (waitpid(chooser->pid, &status, WNOHANG) != chooser->pid) return;
        // The child may have written between the first drain and its end, and the pipe keeps those
        // bytes.
        drain();
        close(chooser->output);
        theLoop->cancel(chooser->poll);
        std::string path = chooser->answer;
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
        // A child that failed, was killed by a signal or printed nothing counts as no choice.
        const bool chosen = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !path.empty();
        done(chosen ? std::optional(path) : std::nullopt);
    });
    return true;
}

}  // namespace qx
