/*
 * Finds a command by the first words of a line and hands it the remaining words as ControlArgs.
 * The command takes them one by one, and a bad argument is noted in the arguments instead of
 * thrown, so run looks for a failure after the command returns.
 */
#include "local/Control.h"

#include "base/Lookup.h"
#include "base/Text.h"

#include <algorithm>

namespace qx::local {

std::string ControlArgs::word() {
    // After a failure the command runs on with empty text or 0, so one that must not act on those
    // has to ask ok() first.
    if (!done()) return _words[_next++];
    fail("an argument is missing");
    return {};
}

std::int64_t ControlArgs::number() {
    const std::string digits = word();
    const auto value = text::toInt64(digits);
    if (!value) fail(format("'{}' is not a number", digits));
    return value.value_or(0);
}

int ControlArgs::choice(std::initializer_list<std::string_view> choices) {
    const std::string chosen = word();
    const auto found = std::ranges::find(choices, chosen);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    fail(format("'{}' is not one of the choices", chosen));
    return 0;
}

std::string ControlArgs::rest() {
    std::vector<std::string> left;
    while (!done()) left.push_back(word());
    return text::join(left, " ");
}

UserId ControlArgs::user() {
    if (theControl->currentUser == 0) fail("nobody has logged in");
    return theControl->currentUser;
}

void ControlArgs::fail(std::string reason) {
    // The first reason wins: when number() lacks its word, "an argument is missing" stays.
    if (!_failure) _failure = std::move(reason);
}

void Control::add(std::string name, std::string usage, Command command) {
    // A name may be added again only once its earlier command is empty.
    assert(!_commands.contains(name) || !_commands.at(name).command);
    _commands[std::move(name)] = {std::move(usage), std::move(command)};
}

std::optional<std::string> Control::run(std::string_view line) {
    auto words = text::split(line, " ");
    std::erase(words, "");
    // Longer names go first: "push letter 5" tries "push letter" before "push".
    for (auto length = std::min<std::ptrdiff_t>(2, std::ssize(words)); length > 0; --length) {
        const std::string name = text::join({words.begin(), words.begin() + length}, " ");
        const Entry* entry = findIn(_commands, name);
        if (!entry || !entry->command) continue;
        ControlArgs args({words.begin() + length, words.end()});
        entry->command(args);
        if (!args.done()) args.fail("too many arguments");
        if (args.ok()) return {};
        return format("{} (usage: {} {})", *args.failure(), name, entry->usage);
    }
    return format("unknown server command '{}'", line);
}

std::string Control::help() const {
    std::string lines;
    for (const auto& [name, entry] : _commands) lines += format("{} {}\n", name, entry.usage);
    return lines;
}

}  // namespace qx::local
