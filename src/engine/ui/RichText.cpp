/*
 * Markup becomes a flat list of runs, each a text with its style or a picture, and measure flows
 * these into lines of pieces. Drawing, textLines and isTextCutOff all read the lines or the extent
 * that the latest measure left, so new markup shows in them only after measuring again. Heights
 * add up line by line, each as tall as its tallest piece.
 */
#include "engine/ui/RichText.h"

#include "base/Log.h"
#include "base/Xml.h"
#include "engine/Canvas.h"

namespace qx {

namespace {

constexpr float UNLIMITED_WIDTH = 1e6f;
constexpr float LARGEST_FONT = 200;

}  // namespace

RichText::RichText(std::string_view markup, const TextStyle& style) : _style(style) { setMarkup(markup); }

void RichText::setMarkup(std::string_view markup) {
    _markup = markup;
    _runs.clear();
    // The wrapper gives the parser a single root, whatever mix of text and tags the markup holds.
    // If parsing fails, the markup is shown as it stands, tags included.
    if (const auto root = Xml::parse(format("<rich>{}</rich>", _markup), true)) {
        readRuns(*root, _style);
    } else {
        log::warn("rich text is not well formed");
        _runs.push_back({_markup, _style});
    }
    refresh();
}

void RichText::setAlign(TextAlign align) {
    _align = align;
    invalidate();
}

// The style is passed by value, so what a tag changes reaches its children but not its siblings.
// Unknown tags change nothing, yet their children are still read.
void RichText::readRuns(const Xml& element, TextStyle style) {
    if (element.tag.empty()) {
        _runs.push_back({element.text, style});
    } else if (element.tag == "br") {
        _runs.push_back({"\n", style});
    } else if (element.tag == "b") {
        style.face = FontFace::Bold;
    } else if (element.tag == "font") {
        style.size = std::clamp(static_cast<float>(element.number("size", style.size)), 1.f, LARGEST_FONT);
        if (const auto color = Color::parse(element.string("color"))) {
            style.color = *color;
            // Otherwise the bottom colour inherited from outside would stay beside the new colour.
            style.bottomColor.reset();
        }
    } else if (element.tag == "img") {
        const Picture picture = thePictures->get(element.string("src"));
        const Size size{element.number("width", picture.size().width), element.number("height", picture.size().height)};
        if (picture) _runs.push_back({{}, style, picture, size});
    }
    for (const Xml& child : element.children) readRuns(child, style);
}

void RichText::Line::append(Piece piece) {
    size = {size.width + piece.size.width, std::max(size.height, piece.size.height)};
    pieces.push_back(std::move(piece));
}

void RichText::flowText(const Run& run, float width) {
    const std::u32string characters = utf8::decode(run.text);
    std::u32string_view rest = characters;
    while (!rest.empty()) {
        Line& line = _lines.back();
        const float room = width - line.size.width;
        // A line break at the front yields a count of 0, and a full line still asks for a room of
        // 1.
        const std::size_t count = rest.front() == U'\n' ? 0 : fitLine(rest, run.style, std::max(room, 1.f));
        const TextBlock block(utf8::encode(rest.substr(0, count)), run.style);
        // A block too wide for what is left of the line is tried again on a fresh one. On an empty
        // line it is taken regardless, as another line would offer no more room.
        if (count == 0 || block.size().width <= room || line.pieces.empty()) {
            // For a count of 0 this adds an empty piece, which gives a blank line the height of
            // its style.
            line.append({block, {}, {block.size().width, run.style.lineHeight()}});
            rest.remove_prefix(count);
            if (rest.empty()) break;
            // One break or space is used up by the change of line, so the next does not start with
            // it. A run that ends in a break leaves an empty line open for the next run.
            if (rest.front() == U'\n' || rest.front() == U' ') rest.remove_prefix(1);
        }
        _lines.emplace_back();
    }
}

Size RichText::measure() {
    const float width = fixedWidth().value_or(UNLIMITED_WIDTH);
    // There is one line from the start, because the code below relies on back().
    _lines.assign(1, {});
    for (const Run& run : _runs) {
        if (!run.picture) {
            flowText(run, width);
            continue;
        }
        if (!_lines.back().pieces.empty() && _lines.back().size.width + run.pictureSize.width > width)
            _lines.emplace_back();
        _lines.back().append({{}, run.picture, run.pictureSize});
    }
    _extent = {};
    for (const Line& line : _lines)
        _extent = {std::max(_extent.width, line.size.width), _extent.height + line.size.height};
    return _extent;
}

std::string RichText::displayedText() const {
    std::string words;
    for (const Run& run : _runs) words += run.text;
    return words;
}

std::vector<std::u32string> RichText::textLines() const {
    std::vector<std::u32string> lines;
    for (const Line& line : _lines) {
        std::u32string& words = lines.emplace_back();
        for (const Piece& piece : line.pieces)
            for (const auto& part : piece.text.lines()) words += part.text;
    }
    return lines;
}

bool RichText::isTextCutOff() const {
    // The overflow may be as large as the spacing within a line: at line height 24 and size 20, a
    // box of 100 counts as cut off only above 104.
    return _extent.height > contentSize().height + _style.lineHeight() - _style.size;
}

void RichText::draw(Canvas& canvas) {
    const float share = static_cast<float>(_align) / 2;
    // The text is centred vertically: an extent of 60 in a height of 100 starts at 80 and runs
    // down.
    float top = (contentSize().height + _extent.height) / 2;
    for (const Line& line : _lines) {
        float x = (contentSize().width - line.size.width) * share;
        for (const Piece& piece : line.pieces) {
            // Pieces are centred in their line: one 20 high in a line of 40 has its bottom 30
            // below the top.
            const Rect box{{x, top - (line.size.height + piece.size.height) / 2}, piece.size};
            if (piece.picture)
                canvas.drawPicture(piece.picture, box);
            else
                canvas.drawText(piece.text, box);
            x += piece.size.width;
        }
        top -= line.size.height;
    }
}

}  // namespace qx
