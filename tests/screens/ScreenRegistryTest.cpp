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

// The name of every route constant declared in the sources, in a header or in a file of its own.
std::set<std::string> declaredRoutes() {
    static const std::regex DECLARATION(R"re(constexpr (?:Route|TablePopUp)<[^;{]*>\s+\w+\s*\{\s*\{?\s*"([^"]+)")re");
    const Path sources = Driver::journeysFolder().parent_path().parent_path() / "src";
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (file.path().extension() != ".h" && file.path().extension() != ".cpp") continue;
        std::string code;
        for (const auto& line : text::split(readFile(file.path()).value_or(""), "\n"))
            if (!text::trim(line).starts_with("//")) (code += line) += '\n';
        for (std::sregex_iterator found(code.begin(), code.end(), DECLARATION), end; found != end; ++found)
            names.insert((*found)[1]);
    }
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

// Every button that the bars' lists name is made, and every plug-in module that a pop-up row asks for is there.
TEST(ScreenRegistryTest, EveryPluginThatTheListsAndThePopUpRowsNameIsRegistered) {
    Driver app;
    app.login();
    for (const PluginType side : {PLUGIN_TYPE_TOP, PLUGIN_TYPE_BOTTOM, PLUGIN_TYPE_LEFT, PLUGIN_TYPE_RIGHT})
        for (const PluginListEntry& entry : theConfigMgr->getPluginList(side))
            EXPECT_NE(createPluginButton(entry.pluginName), nullptr) << entry.pluginName << " has no button module";
    constexpr std::pair<std::string_view, std::string_view> ROW_MODULES[] = {
        {"NewLottery", "NewLotteryLayer"},          {"PromotionGame", "PromotionGameModule"},
        {"UpdatedVersion", "UpdatedVersionModule"}, {"UpdatedVersion", "UpdatedVersionLayer"},
        {"DigitalSignIn", "DigitalSignInModule"},   {"DigitalSignIn", "NewDigitalSignInLayer"},
        {"VivoPrivileged", "VivoPrivilegedModule"}, {"VivoPrivileged", "VivoPrivilegedLayer"},
        {"Advertising", "AdvertisingLayer"},        {"RealNameTask", "RealNameTaskLayer"},
    };
    for (const auto& [plugin, module] : ROW_MODULES)
        EXPECT_TRUE(theModules->exists(pluginModuleName(plugin, module))) << plugin << "." << module;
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
