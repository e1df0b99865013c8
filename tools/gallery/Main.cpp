// Opens every screen at five window shapes, each in a process of its own, writes pictures and contact sheets, and fails
// on what a player would call unfinished, or on a screen that the features register and no picture shows.
#include "engine/Image.h"
#include "engine/Route.h"
#include "gallery/Gallery.h"
#include "harness/Flaws.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace qx::gallery {

namespace {

constexpr int SHEET_SIDE = 3;  // pictures in a row, and rows
constexpr int SHEET_CELL_WIDTH = 660;
constexpr int SHEET_GAP = 6;

// A window the screens are photographed in, in pixels, and the folder its pictures go to: a design width, or the
// window's own size when it was given.
struct Shape {
    int across;
    int down;
    std::string name;
};

struct Job {
    std::string name;
    std::function<bool()> work;
};

// Screens that no player reaches, so the gallery has no picture of them: the developers' panel.
constexpr std::string_view NOT_IN_GALLERY[] = {"dravelune.debug"};

Path pictureOf(const Entry& entry, const Path& folder, const Shape& shape) {
    return folder / shape.name / (entry.name + ".png");
}

// The screens that the registry made while a picture was taken, one name a line, beside the picture.
Path screensOf(const Entry& entry, const Path& folder, const Shape& shape) {
    return Path(pictureOf(entry, folder, shape)).replace_extension(".screens");
}

bool writeNames(const Path& file, const std::set<std::string, std::less<>>& names) {
    std::string lines;
    for (const std::string& name : names) (lines += name) += '\n';
    return writeFile(file, lines);
}

std::set<std::string, std::less<>> readNames(const Path& file) {
    std::set<std::string, std::less<>> names;
    for (const auto& line : text::split(readFile(file).value_or(""), "\n"))
        if (!line.empty()) names.emplace(line);
    return names;
}

// A picture of another size than its window's would not show what a player of that window sees.
std::optional<std::string> misshapen(const Path& picture, const Shape& shape) {
    const auto shown = Image::decode(readFile(picture).value_or(""));
    if (shown && shown->width == shape.across && shown->height == shape.down) return std::nullopt;
    return format("the picture is {} x {}, not the window's {} x {}", shown ? shown->width : 0,
                  shown ? shown->height : 0, shape.across, shape.down);
}

bool photograph(const Entry& entry, AppOptions options, const Shape& shape, const Path& folder) {
    options.engine.width = shape.across;
    options.engine.height = shape.down;
    options.basics.dataFolder.clear();
    // A payment code carries the web services' address, whose port changes with every start: the pictures take one
    // fixed address, so that two of them can be compared.
    static const std::string fixedPayScan = "urls.pay_scan=http://127.0.0.1/pay/scan";
    options.settings.push_back(fixedPayScan);
    // An error logged while the application starts, such as a missing picture of the first screen, is a flaw too.
    std::unique_ptr<Driver> driver;
    std::vector<std::string> flaws;
    try {
        driver = std::make_unique<Driver>(options);
        driver->drawOrderCodesFromSeed();
        driver->run(entry.script, entry.name);
        if (entry.open) entry.open(*driver);
        driver->wait(entry.settleSeconds);
    } catch (const DriveFailure& failure) {
        flaws.emplace_back(failure.what());
    }
    if (driver) {
        try {
            driver->shot(pictureOf(entry, folder, shape));
            if (const auto wrong = misshapen(pictureOf(entry, folder, shape), shape)) flaws.push_back(*wrong);
            // The picture is the moment; the judging goes on a little, so that what moves there is judged at rest.
            if (flaws.empty()) flaws = findScreenFlaws([&] { driver->frame(); });
        } catch (const DriveFailure& failure) {
            flaws.emplace_back(failure.what());
        }
        for (auto& error : driver->takeErrors()) flaws.push_back(std::move(error));
        if (!writeNames(screensOf(entry, folder, shape), theModules->made()))
            flaws.emplace_back("cannot write the screens it made");
    }
    for (const auto& flaw : flaws) fmt::print(stderr, "{} at {}: {}\n", entry.name, shape.name, flaw);
    return flaws.empty();
}

bool writeSheet(std::span<const Entry> entries, const Path& folder, const Shape& shape, const Path& file) {
    const int cellHeight = SHEET_CELL_WIDTH * shape.down / shape.across;
    const int rows = (static_cast<int>(entries.size()) + SHEET_SIDE - 1) / SHEET_SIDE;
    Image sheet(SHEET_SIDE * (SHEET_CELL_WIDTH + SHEET_GAP), rows * (cellHeight + SHEET_GAP), WHITE);
    std::string names;
    for (int cell = 0; const Entry& entry : entries) {
        const auto picture = Image::decode(readFile(pictureOf(entry, folder, shape)).value_or(""));
        sheet.paste(picture.value_or(Image{}).resized(SHEET_CELL_WIDTH, cellHeight),
                    cell % SHEET_SIDE * (SHEET_CELL_WIDTH + SHEET_GAP), cell / SHEET_SIDE * (cellHeight + SHEET_GAP));
        names += entry.name + (++cell % SHEET_SIDE ? " " : "\n");
    }
    return sheet.savePng(file) && writeFile(Path(file).replace_extension(".txt"), names);
}

// A crash then costs one picture, not the rest. Gives which jobs failed.
std::vector<bool> runInProcesses(const std::vector<Job>& jobs, int atOnce) {
    std::map<pid_t, std::size_t> running;
    std::vector<bool> failed(jobs.size());
    for (std::size_t next = 0; next < jobs.size() || !running.empty();) {
        if (next < jobs.size() && std::ssize(running) < atOnce) {
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) _exit(jobs[next].work() ? 0 : 1);
            running[child] = next++;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(::wait(&status));
        if (WIFSIGNALED(status)) fmt::print(stderr, "{}: crashed\n", jobs[ended.mapped()].name);
        failed[ended.mapped()] = status != 0;
    }
    return failed;
}

// Two screens of one name would be photographed into one file, at the same moment by two processes.
std::optional<std::string> sharedName(std::vector<Entry> entries) {
    std::ranges::sort(entries, {}, &Entry::name);
    const auto twice = std::ranges::adjacent_find(entries, {}, &Entry::name);
    return twice == entries.end() ? std::nullopt : std::optional(twice->name);
}

std::vector<Entry> chosenEntries(const std::string& only) {
    std::vector<Entry> entries = Entries::all();
    const auto pieces = text::split(only, ",");
    std::erase_if(entries, [&](const Entry& entry) {
        return !pieces.empty() &&
               std::ranges::none_of(pieces, [&](const auto& piece) { return text::contains(entry.name, piece); });
    });
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

// The entries that still fail, one name a line, which the run forgives. The list can only shrink: a run of every
// width fails on a name that passes, or that no screen has.
std::set<std::string> readFailing(const Path& file) {
    std::set<std::string> names;
    for (const auto& line : text::split(readFile(file).value_or(""), "\n"))
        if (const auto name = text::trim(line); !name.empty() && !name.starts_with('#')) names.emplace(name);
    return names;
}

// Every screen that a logged-in lobby has registered, written by a process of its own into the folder.
bool writeRegisteredScreens(const AppOptions& options, const Path& file) {
    try {
        Driver app(options);
        app.login();
        return writeNames(file, theModules->screens());
    } catch (const DriveFailure& failure) {
        fmt::print(stderr, "gallery: the lobby to list the screens of: {}\n", failure.what());
        return false;
    }
}

// The registered screens that no picture made. Gives how many.
int unshownScreens(const std::vector<Entry>& entries, const std::vector<Shape>& shapes, const Path& folder) {
    std::set<std::string, std::less<>> made;
    for (const Shape& shape : shapes)
        for (const Entry& entry : entries) made.merge(readNames(screensOf(entry, folder, shape)));
    int unshown = 0;
    for (const std::string& screen : readNames(folder / "screens.txt"))
        if (!made.contains(screen) && std::ranges::find(NOT_IN_GALLERY, screen) == std::end(NOT_IN_GALLERY)) {
            fmt::print(stderr, "gallery: {} is in no entry: give it one in tools/gallery/<Feature>.cpp\n", screen);
            ++unshown;
        }
    return unshown;
}

struct Outcome {
    int failed = 0;
    int forgiven = 0;
    std::vector<std::string> stale;
};

Outcome judge(const std::vector<Entry>& entries, const std::vector<bool>& failed, const std::set<std::string>& failing,
              bool everyWidth, bool everyEntry) {
    Outcome outcome;
    std::set<std::string> failingNow;
    for (std::size_t i = 0; i < failed.size(); ++i) {
        const std::string& name = entries[i % entries.size()].name;
        if (!failed[i]) continue;
        failingNow.insert(name);
        ++(failing.contains(name) ? outcome.forgiven : outcome.failed);
    }
    for (const std::string& name : failing) {
        const bool known = std::ranges::count(entries, name, &Entry::name) > 0;
        if ((known && everyWidth && !failingNow.contains(name)) || (!known && everyEntry))
            outcome.stale.push_back(name);
    }
    return outcome;
}

int run(const std::vector<Entry>& entries, const AppOptions& options, const std::vector<Shape>& shapes,
        const Path& folder, int atOnce, const std::set<std::string>& failing, bool everyEntry) {
    constexpr std::size_t CELLS = SHEET_SIDE * SHEET_SIDE;
    std::vector<Job> pictures, sheets;
    for (const Shape& shape : shapes) {
        for (const Entry& entry : entries)
            pictures.push_back({format("{} at {}", entry.name, shape.name),
                                [&] { return photograph(entry, options, shape, folder); }});
        for (std::size_t first = 0; first < entries.size(); first += CELLS) {
            const auto page = std::span(entries).subspan(first, std::min(CELLS, entries.size() - first));
            const Path file = folder / format("sheet-{}-{:02}.png", shape.name, first / CELLS + 1);
            sheets.push_back({file, [=] { return writeSheet(page, folder, shape, file); }});
        }
    }
    if (everyEntry)
        sheets.push_back(
            {"the registered screens", [&] { return writeRegisteredScreens(options, folder / "screens.txt"); }});
    const auto failed = runInProcesses(pictures, atOnce);
    const auto failedSheets = runInProcesses(sheets, atOnce);
    const int unshown = everyEntry ? unshownScreens(entries, shapes, folder) : 0;
    const Outcome outcome = judge(entries, failed, failing, std::size(WIDTHS) == shapes.size(), everyEntry);
    for (const auto& name : outcome.stale)
        fmt::print(stderr, "gallery: {} is listed as failing but passes, or is no screen: take it off the list\n",
                   name);
    fmt::print("gallery: {} pictures in {}, {} with faults, and {} more of the screens listed as still failing\n",
               pictures.size(), folder.string(), outcome.failed, outcome.forgiven);
    return outcome.failed > 0 || !outcome.stale.empty() || std::ranges::count(failedSheets, true) > 0 ||
           pictures.empty() || unshown > 0;
}

// Two renderers smooth edges a little differently; a mask that came out white, or a panel darker, is an area.
constexpr int DRAWING_TOLERANCE = 32;
constexpr int MOST_PIXELS_APART = 150;

// Every screen drawn through the graphics card and in memory, and the two pictures compared.
int compareDrawing(const std::vector<Entry>& entries, const AppOptions& options, const std::vector<Shape>& shapes,
                   const Path& folder, int atOnce) {
    constexpr std::array DRAWINGS{"gpu", "memory"};
    // The screens' own faults are the gallery's to judge; here only the two pictures of each count.
    for (const char* drawing : DRAWINGS) {
        AppOptions drawn = options;
        drawn.settings.push_back(format("device.renderer={}", drawing));
        run(entries, drawn, shapes, folder / drawing, atOnce, {}, false);
    }
    int failed = 0;
    for (const Shape& shape : shapes)
        for (const Entry& entry : entries) {
            const auto picture = [&](const char* drawing) {
                return Image::decode(readFile(pictureOf(entry, folder / drawing, shape)).value_or(""));
            };
            const auto card = picture(DRAWINGS[0]);
            const auto memory = picture(DRAWINGS[1]);
            if (!card || !memory) continue;
            if (const int area = card->areaApartFrom(*memory, DRAWING_TOLERANCE); area > MOST_PIXELS_APART) {
                fmt::print(stderr, "{} at {}: {} pixels drawn in memory differ from the card's\n", entry.name,
                           shape.name, area);
                ++failed;
            }
        }
    fmt::print("gallery: {} screens drawn both ways, {} with faults\n", entries.size() * shapes.size(), failed);
    return failed > 0;
}

// The window given as WxH, or the five design widths in windows of the given height, each as wide as that height
// makes it.
std::optional<std::vector<Shape>> shapesOf(const std::string& window, int width, int height) {
    if (!window.empty()) {
        const auto sides = text::split(window, "x");
        const auto side = [&](std::size_t index) {
            return sides.size() == 2 ? text::toInt(sides[index]).value_or(0) : 0;
        };
        if (side(0) < 1 || side(1) < 1) return std::nullopt;
        return std::vector{Shape{side(0), side(1), window}};
    }
    std::vector<Shape> shapes;
    for (const int design : width > 0 ? std::vector{width} : std::vector(std::begin(WIDTHS), std::end(WIDTHS)))
        shapes.push_back({design * height / static_cast<int>(DESIGN_SIZE.height), height, std::to_string(design)});
    return shapes;
}

}  // namespace

}  // namespace qx::gallery

int main(int argc, char** argv) {
    using namespace qx;
    AppOptions options = Driver::defaults();
    std::string folder, only;
    std::string failing = (Driver::journeysFolder().parent_path().parent_path() / "tools/gallery/failing.txt").string();
    std::string window;
    int width = 0;
    int height = static_cast<int>(DESIGN_SIZE.height);
    bool compare = false;
    int atOnce = static_cast<int>(std::thread::hardware_concurrency());
    if (const auto status = parseCommandLine(
            argc, argv, "Takes a picture of every screen of Dravelune and checks it", options,
            {{"folder", "Where the pictures go", &folder},
             {"--only", "Pieces of screen names, separated by commas", &only},
             {"--width", "One width in place of the usual five", &width},
             {"--jobs", "How many screens at once", &atOnce},
             {"--height", "The window's height in pixels, to see the screens scaled", &height},
             {"--window", "One window's size in pixels, as in 2560x1080, in place of the five", &window},
             {"--failing", "The list of screens that still fail", &failing},
             {"--compare-drawing",
              "Draw each screen through the graphics card and in memory, and "
              "compare the two",
              &compare}}))
        return *status;
    if (folder.empty()) {
        fmt::print(stderr, "gallery: give the folder for the pictures (see --help)\n");
        return 2;
    }
    if (const auto name = gallery::sharedName(gallery::Entries::all())) {
        fmt::print(stderr, "gallery: two screens are called {}\n", *name);
        return 2;
    }
    const auto shapes = gallery::shapesOf(window, width, height);
    if (!shapes) {
        fmt::print(stderr, "gallery: --window takes WxH, as in 2560x1080\n");
        return 2;
    }
    if (compare)
        return gallery::compareDrawing(gallery::chosenEntries(only), options, *shapes,
                                       std::filesystem::absolute(folder), std::max(atOnce, 1));
    return gallery::run(gallery::chosenEntries(only), options, *shapes, std::filesystem::absolute(folder),
                        std::max(atOnce, 1), gallery::readFailing(failing), only.empty());
}
