// Every screen that the features register: each declared route is filled or listed as still to come, and each gallery
// entry opens, draws and closes at every width, with the answers to what it asked for arriving after it closed. (The
// gallery itself fails on a registered screen that none of its entries shows.)
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Route.h"
#include "gallery/Gallery.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>

namespace qx {

namespace {

// The routes that are declared for screens still to be built. A route leaves this list in the change that fills it:
// the test fails on a listed route that a feature fills, as on an unlisted one that none does.
constexpr std::array<std::string_view, 0> STILL_TO_COME{};

// A screen that closes at once still gets the answers to what it asked for, which come on later frames.
constexpr double LATE_ANSWERS_SECONDS = 3;

// Each width's entries are shared out among this many tests, which run side by side.
constexpr int SHARDS = 8;

bool listed(std::span<const std::string_view> list, std::string_view name) {
    return std::ranges::find(list, name) != list.end();
}

const Path& sourcesFolder() {
    static const Path sources = Driver::journeysFolder().parent_path().parent_path() / "src";
    return sources;
}

// A source file without its comment lines.
std::string codeOf(const Path& file) {
    std::string code;
    for (const auto& line : text::split(readFile(file).value_or(""), "\n"))
        if (!text::trim(line).starts_with("//")) (code += line) += '\n';
    return code;
}

template <class Visit>
void forEachSource(Visit visit) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourcesFolder()))
        if (file.path().extension() == ".h" || file.path().extension() == ".cpp")
            visit(file.path(), codeOf(file.path()));
}

// The name of every route constant declared in the sources, in a header or in a file of its own.
std::set<std::string> declaredRoutes() {
    static const std::regex DECLARATION(R"re(constexpr (?:Route|TablePopUp)<[^;{]*>\s+\w+\s*\{\s*\{?\s*"([^"]+)")re");
    std::set<std::string> names;
    forEachSource([&](const Path&, const std::string& code) {
        for (std::sregex_iterator found(code.begin(), code.end(), DECLARATION), end; found != end; ++found)
            names.insert((*found)[1]);
    });
    return names;
}

// The text constants of a source and of the project headers that it includes, its own first.
std::map<std::string, std::string> textConstants(const std::string& code) {
    static const std::regex CONSTANT(R"re(\b(\w+)\s*=\s*"(\w+)"\s*;)re");
    static const std::regex INCLUDE(R"re(#include "([^"]+)")re");
    std::map<std::string, std::string> constants;
    const auto take = [&](const std::string& text) {
        for (std::sregex_iterator found(text.begin(), text.end(), CONSTANT), end; found != end; ++found)
            constants.emplace((*found)[1], (*found)[2]);
    };
    take(code);
    for (std::sregex_iterator found(code.begin(), code.end(), INCLUDE), end; found != end; ++found)
        take(codeOf(sourcesFolder() / (*found)[1].str()));
    return constants;
}

// Every plug-in module that a source names by a plug-in and a module given as texts or as text constants, as in
// requirePlugin("MonthCard", "MonthCardLayer") or askPluginModule(PLUGIN, "UpdatedVersionModule").
std::set<std::string> namedPluginModules() {
    static const std::regex CALL(
        R"re(\b(?:requirePlugin|askPluginModule|pluginModuleName)\(\s*([\w:]+|"\w+")\s*,\s*([\w:]+|"\w+")\s*\))re");
    std::set<std::string> names;
    forEachSource([&](const Path&, const std::string& code) {
        if (!std::regex_search(code, CALL)) return;
        const auto constants = textConstants(code);
        const auto resolve = [&](std::string argument) -> std::optional<std::string> {
            if (argument.starts_with('"')) return argument.substr(1, argument.size() - 2);
            if (const auto colons = argument.rfind("::"); colons != std::string::npos) argument.erase(0, colons + 2);
            const auto found = constants.find(argument);
            return found == constants.end() ? std::nullopt : std::optional(found->second);
        };
        for (std::sregex_iterator found(code.begin(), code.end(), CALL), end; found != end; ++found) {
            const auto plugin = resolve((*found)[1]);
            const auto module = resolve((*found)[2]);
            if (plugin && module) names.insert(pluginModuleName(*plugin, *module));
        }
    });
    return names;
}

AppOptions atWidth(int width) {
    AppOptions options = Driver::defaults();
    options.engine.width = width;
    return options;
}

// Runs the entry in a fresh application, draws it, closes it with its scene and lets the late answers come.
void openDrawAndClose(const gallery::Entry& entry, int width) {
    Driver app(atWidth(width));
    try {
        app.run(entry.script, entry.name);
        if (entry.open) entry.open(app);
        app.frame();
        theDirector->render();
        theDirector->replaceScene(create<Scene>());
        app.wait(LATE_ANSWERS_SECONDS);
    } catch (const DriveFailure& failure) {
        ADD_FAILURE() << entry.name << " at " << width << ": " << failure.what();
    }
    for (const auto& error : app.takeErrors()) ADD_FAILURE() << entry.name << " at " << width << ": " << error;
}

}  // namespace

TEST(ScreenRegistryTest, EveryDeclaredRouteIsFilledOrListedAsStillToCome) {
    Driver app;
    app.login();
    const auto filled = theModules->screens();
    const auto declared = declaredRoutes();
    ASSERT_FALSE(declared.empty()) << "no route declarations found";
    for (const std::string& route : declared) {
        if (filled.contains(route))
            EXPECT_FALSE(listed(STILL_TO_COME, route)) << route << " is filled: take it off the list of routes to come";
        else
            EXPECT_TRUE(listed(STILL_TO_COME, route)) << route << " is declared, but no feature fills it";
    }
    for (const std::string_view route : STILL_TO_COME)
        EXPECT_TRUE(declared.contains(std::string(route))) << route << " is listed, but no longer declared";
}

// Every button that the bars' lists name is made, and every plug-in module that the code or a pop-up rule asks for by
// name is there.
TEST(ScreenRegistryTest, EveryPluginThatTheListsAndTheCodeNameIsRegistered) {
    Driver app;
    app.login();
    for (const PluginType side : {PLUGIN_TYPE_TOP, PLUGIN_TYPE_BOTTOM, PLUGIN_TYPE_LEFT, PLUGIN_TYPE_RIGHT})
        for (const PluginListEntry& entry : theConfigMgr->getPluginList(side))
            EXPECT_NE(createPluginButton(entry.pluginName), nullptr) << entry.pluginName << " has no button module";
    const auto named = namedPluginModules();
    // The pop-up rows' modules are among them, so a scan that misses them has lost its way.
    ASSERT_TRUE(named.contains(pluginModuleName("UpdatedVersion", "UpdatedVersionModule")))
        << "the scan found too little";
    ASSERT_TRUE(named.contains(pluginModuleName("RealNameTask", "RealNameTaskLayer"))) << "the scan found too little";
    for (const std::string& module : named)
        EXPECT_TRUE(theModules->exists(module)) << module << " is named, but no feature registers it";
    // A rule without a command row of its own opens the module it names, or its link; one that has neither never shows.
    for (const PopItem& rule : theConfigMgr->getPopupJson())
        if (!rule.row && rule.url.empty()) {
            EXPECT_TRUE(theModules->exists(rule.src))
                << "the pop-up rule " << rule.event << " names " << rule.src << ", which no feature registers";
        }
}

// A width, and which share of the entries.
class ScreenAtWidthTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ScreenAtWidthTest, EveryScreenOpensDrawsAndCloses) {
    const auto [width, shard] = GetParam();
    const auto& entries = gallery::Entries::all();
    for (std::size_t index = static_cast<std::size_t>(shard); index < entries.size(); index += SHARDS)
        openDrawAndClose(entries[index], width);
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenAtWidthTest,
                         testing::Combine(testing::ValuesIn(gallery::WIDTHS), testing::Range(0, SHARDS)),
                         [](const auto& info) {
                             return format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace qx
