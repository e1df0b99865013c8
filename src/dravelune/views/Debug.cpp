/*
 * Keeps the text of a log file in memory and lists it as rows in a movable panel. DebugLog holds
 * the text and cuts it into lines; ColorLayer has it read the file before the widgets are built,
 * and buildList then makes one row for each line. The list shows the text as last read, so the
 * reset button lays the rows out again without going back to the file.
 */
#include "dravelune/views/Debug.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include <ctime>

namespace qx::game {

namespace {

constexpr const char* HEADER = "time:";
constexpr const char* LINE_INDENT = "      ";
constexpr float PANEL_MARGIN = 20;
constexpr float PANEL_DROP = 30;
constexpr float TOGGLE_X = 100;
constexpr float TOGGLE_HEIGHT_SHARE = 0.8f;
constexpr float LINE_PADDING = 10;

Path logFile() { return Path(theFileUtils->writablePath()) / DebugLog::FILE_NAME; }

// The Unix time at the end of the first entry's header, if it has one.
std::optional<std::int64_t> startOf(std::string_view text) {
    // "time:2023-11-15 06:13:20 1700000000" gives 1700000000, the word after the last space. With
    // no separator in the text, find returns npos and the whole text counts as the first entry.
    if (!text.starts_with(HEADER)) return {};
    const std::string_view first = text.substr(0, text.find(DebugLog::SEPARATOR));
    return text::toInt64(first.substr(first.rfind(' ') + 1));
}

std::string dateOf(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm local{};
    localtime_r(&time, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    return date;
}

}  // namespace

void DebugLog::read() { _text = readFile(logFile()).value_or(""); }

void DebugLog::initFile() {
    read();
    const std::int64_t now = theClock->now();
    // A file begun at 1700000000 is kept up to 1700086399 and replaced at 1700086400. The test of
    // start comes first, so that *start is read only when there is a value.
    if (const auto start = startOf(_text); !start || now - *start >= MAX_AGE) {
        _text = HEADER + dateOf(now) + " " + std::to_string(now);
        writeFile(logFile(), _text);
    }
    _initialised = true;
}

void DebugLog::record(std::string_view) {
    if (_initialised) read();
}

std::vector<std::string> DebugLog::getLog() const {
    // "head[a][b]" becomes three lines: "head", then "[a]" and "[b]", each behind the indent.
    const std::string marked = text::replaceAll(_text, "[", std::string(SEPARATOR) + LINE_INDENT + "[");
    return text::split(marked, SEPARATOR);
}

void ColorLayer::onCreate() {
    _log.initFile();
    Layout* layout = loadLayout(RESOURCE_FILENAME);
    _rootNode = layout;
    const Size inner = child<Node>("panel_bg")->contentSize();
    auto* panel = add<Panel>();
    panel->setBackgroundColor(WHITE, PANEL_MARGIN / 2);
    panel->setContentSize({inner.width, inner.height + PANEL_MARGIN});
    panel->setPosition(theDirector->center() - Vec2{0, PANEL_DROP});
    panel->addChild(layout);
    layout->setPosition(Vec2{0, PANEL_MARGIN / 2});
    _panel = panel;

    _scroll = child<ScrollView>("scrollView");
    _line = takeTemplate(child<Node>("scrollView/listView"));
    _content = _scroll->innerSize();
    onClick("btn_reset", [this] { buildList(); });
    onClick("btn_end", [this] { removeFromParent(); });

    auto* toggle = add<Button>(TOGGLE_PICTURE);
    toggle->setPosition(TOGGLE_X, theDirector->visibleSize().height * TOGGLE_HEIGHT_SHARE);
    onClick(toggle, [this] { _panel->setVisible(!_panel->isVisible()); });
    setTouchEnabled(true);
    setSwallowTouches(false);
    buildList();
}

// A touch that begins on the panel moves it; every other touch goes on to the table beneath.
bool ColorLayer::handleTouch(const Touch& touch) {
    // A touch's first phase decides for the whole drag. Nothing resets _dragging when the finger
    // lifts; the next Began sets it anew.
    if (touch.phase == TouchPhase::Began) {
        _dragging = _panel->isVisible() && _panel->worldBox().contains(touch.location);
        return _dragging;
    }
    if (_dragging && touch.phase == TouchPhase::Moved) _panel->setPosition(_panel->position() + touch.delta());
    return true;
}

bool ColorLayer::interceptTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        _dragging = _panel->isVisible() && _panel->worldBox().contains(touch.location);
    // Began is not taken, so a tap still reaches the buttons; only the moves that follow are.
    return _dragging && touch.phase == TouchPhase::Moved;
}

void ColorLayer::buildList() {
    _scroll->removeAllItems();
    const std::vector<std::string> lines = _log.getLog();
    const float lineHeight = _line.size().height;
    // The height must be final before the loop, as rows are placed down from the top: with a
    // height of 300 and lines of 20, the first two rows sit at 290 and 270.
    _content.height = std::max(_content.height, lineHeight * static_cast<float>(lines.size()));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Node* row = _scroll->addItem(_line.make());
        row->setVisible(true);
        auto* words = seek<Text>(row, "txt");
        words->setText(lines[n]);
        row->setPosition(_line.position().x, _content.height - lineHeight * static_cast<float>(n) - lineHeight / 2);
        _content.width = std::max(_content.width, words->textSize().width + LINE_PADDING);
    }
    // Set after the loop, because the width is known only once each row's text has been measured.
    _scroll->setInnerSize(_content);
}

}  // namespace qx::game
