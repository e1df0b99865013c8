/*
 * Runs drive scripts line by line: the first word of a line picks a command from a table, and the
 * command takes its arguments from the same ScriptLine, which shrinks as words are read. A
 * DriveFailure thrown on the way stops the script and gains the script's name, line number and
 * text.
 */
#include "harness/Script.h"

namespace qx {

namespace {

ScriptCommands allCommands() {
    ScriptCommands commands;
    addBasicCommands(commands);
    return commands;
}

}  // namespace

bool ScriptLine::atNumber() const { return text::toDouble(_rest.substr(0, _rest.find(' '))).has_value(); }

std::string ScriptLine::word() {
    if (done()) throw DriveFailure("the line ends too soon");
    std::size_t end = 0;
    // A quote anywhere flips the state, so Panel/"Buy now" stays one word despite its space.
    for (bool quoted = false; end < _rest.size() && (quoted || _rest[end] != ' '); ++end) quoted ^= _rest[end] == '"';
    const std::string taken(_rest.substr(0, end));
    _rest = text::trim(_rest.substr(end));
    return taken;
}

std::string ScriptLine::unquoted() {
    const std::string taken = word();
    return taken.size() >= 2 && taken.starts_with('"') ? taken.substr(1, taken.size() - 2) : taken;
}

double ScriptLine::number() {
    if (!atNumber()) throw DriveFailure("a number is expected");
    return *text::toDouble(word());
}

Vec2 ScriptLine::point() {
    const double x = number();
    return {x, number()};
}

void Driver::run(std::string_view script, const Path& origin) {
    // Built on the first call and shared by all drivers.
    static const ScriptCommands commands = allCommands();
    int lineNumber = 0;
    for (const std::string& source : text::split(script, "\n")) {
        // Blank and comment lines count too, so a reported number matches the file.
        ++lineNumber;
        ScriptLine line(source, origin);
        if (line.done() || text::trim(source).starts_with('#')) continue;
        try {
            const auto command = commands.find(line.word());
            if (command == commands.end()) throw DriveFailure("there is no such command");
            command->second(*this, line);
            // A command must consume all its arguments; a surplus word fails the line, though only
            // after the command has run.
            if (!line.done()) throw DriveFailure("the line has words left over");
        } catch (const DriveFailure& failure) {
            throw DriveFailure(
                format("{}:{}: {}: {}", origin.filename().string(), lineNumber, text::trim(source), failure.what()));
        }
    }
}

void Driver::runFile(const Path& file) {
    const auto script = readFile(file);
    if (!script) throw DriveFailure("cannot read " + file.string());
    run(*script, file);
}

Path Driver::journeysFolder() {
    // The path is resolved first, so that parent_path steps up from the real folder, not from a
    // link to it.
    return std::filesystem::canonical(Paths({}).resourceRoots.front()).parent_path() / "tests/journeys";
}

}  // namespace qx
