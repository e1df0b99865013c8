/*
 * Builds a parser over the caller's own option fields, so parsing writes straight into them and an
 * option that is absent leaves its field as it was. The checks of a value run inside the parse,
 * and their errors take the same path as an unknown option.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <Version.h>

namespace qx {

namespace {

constexpr int USAGE_STATUS = 2;
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

void readSize(const std::string& value, EngineOptions& engine) {
    const auto sides = text::split(value, "x");
    const auto side = [&](std::size_t index) {
        // A wrong number of parts or a side that is no number becomes 0, which the range check
        // then refuses: "1364" and "1364xabc" both end there, while "1364x768" passes.
        const int pixels = sides.size() == 2 ? text::toInt(sides[index]).value_or(0) : 0;
        if (pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE)
            throw CLI::ValidationError(format("--size takes WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
        return pixels;
    };
    engine.width = side(0);
    engine.height = side(1);
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, const char* description, AppOptions& options,
                                    const std::vector<ExtraOption>& extras) {
    const std::string program = Path(argv[0]).filename();
    CLI::App parser(description, program);
    parser.set_version_flag("--version", format("Dravelune {}", DRAVELUNE_VERSION));
    // The folder is made absolute at once, so a later change of the working directory does not
    // move it.
    parser.add_option_function<std::string>(
        "--data-dir", [&](const std::string& folder) { options.basics.dataFolder = std::filesystem::absolute(folder); },
        "Where accounts, the ledger and the log are kept");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& size) { readSize(size, options.engine); },
        "The window's size, as in 1364x768");
    parser.add_flag("--fullscreen", options.engine.fullscreen, "Fill the display");
    parser.add_option("--seed", options.basics.seed, "Fixes the deals and every other chance");
    // Each --set takes one value; otherwise the list would also swallow a plain argument that
    // follows it.
    parser.add_option("--set", options.settings, "Overrides a setting of res/settings.ini: section.key=value")
        ->allow_extra_args(false);
    parser.add_flag_callback(
        "--verbose", [&] { options.basics.consoleLevel = LogLevel::Debug; }, "Print the whole log");
    // A target holds one of three pointer types, so one of these branches applies to each extra.
    for (const ExtraOption& extra : extras) {
        if (auto* words = std::get_if<std::string*>(&extra.target)) parser.add_option(extra.name, **words, extra.help);
        if (auto* number = std::get_if<int*>(&extra.target)) parser.add_option(extra.name, **number, extra.help);
        if (auto* flag = std::get_if<bool*>(&extra.target)) parser.add_flag(extra.name, **flag, extra.help);
    }
    try {
        // CLI::Success is itself a ParseError, so its handler must stand first, or --help would be
        // reported as a mistake.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, mistake.what());
        return USAGE_STATUS;
    }
    // Empty means go on; a 0 would mean a finished run, as after --help.
    return {};
}

Path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over. With HOME=/home/player the result is then
    // /home/player/.local/share/dravelune, and without HOME it lies under the working directory.
    if (const char* root = std::getenv("XDG_DATA_HOME"); root && *root == '/') return Path(root) / "dravelune";
    const char* home = std::getenv("HOME");
    return std::filesystem::absolute(Path(home ? home : ".") / ".local/share/dravelune");
}

}  // namespace qx
