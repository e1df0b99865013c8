/*
 * Lays out an HTML page with litehtml and paints it through the engine's canvas. WebPage::measure
 * has the document laid out for the view and derives the factor that fits it in; draw paints under
 * that factor, and a touch is divided by it to find a link. While it parses, lays out and draws,
 * the library calls back into Document, whose drawing callbacks record steps that later frames
 * replay. Pictures and sheets that arrive are stored by address and refresh the page, which
 * measures it again. Until the first layout there is no tree, and painting, links and text give
 * nothing.
 */
#include "engine/ui/WebPage.h"

#include "base/Text.h"
#include "engine/Canvas.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/net/HttpClient.h"

#include <litehtml.h>
#include <url.h>

namespace qx {

namespace {

namespace html = litehtml;

constexpr const char* BASE_STYLES = "theme/web.css";
constexpr int DEFAULT_FONT_SIZE = 24;
constexpr int LARGEST_FONT_SIZE = 200;
constexpr int BOLD_WEIGHT = 600;
constexpr int PIXELS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;
constexpr std::size_t MOST_FETCHES = 64;
// The CJK blocks of Unicode start here. Chinese characters and full-width punctuation lie above
// it, Latin letters and curly quotes below.
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2E80;
constexpr std::u32string_view CLOSING_MARKS = U"，。、；：！？）》」』】”’…,.;:!?)";
constexpr std::u32string_view OPENING_MARKS = U"（《「『【“‘(";

Color colorOf(const html::web_color& color) { return {color.red, color.green, color.blue, color.alpha}; }

// One wide neighbour is enough: a break may fall between "A" and "中" but not between "A" and "b".
// A closing mark stays with what precedes it and an opening mark with what follows, so neither
// "中，" nor "（中" is split.
bool mayBreakBetween(char32_t before, char32_t after) {
    return std::max(before, after) >= FIRST_WIDE_CHARACTER && CLOSING_MARKS.find(after) == CLOSING_MARKS.npos &&
           OPENING_MARKS.find(before) == OPENING_MARKS.npos;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    const std::string lower = text::toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// The HTML engine's coordinates grow downwards from the top left of the page.
class WebPage::Document final : public html::document_container {
public:
    Document(WebPage& page, std::string source, std::string url)
        : _page(page), _source(std::move(source)), _baseUrl(std::move(url)) {
        // Without the file the page is laid out with no base styles instead of failing.
        _context.load_master_stylesheet(theFileUtils->read(BASE_STYLES).value_or("").c_str());
    }

    // Builds the tree on the first layout and again after an arriving style sheet has reset it.
    // For a new view size or a new picture the same tree is only rendered again.
    Size layOut(Size view) {
        // Set before the tree is built, because get_media_features and get_client_rect answer from
        // it while the library parses and renders.
        _view = {0, 0, static_cast<int>(view.width), static_cast<int>(view.height)};
        if (!_tree) _tree = html::document::createFromUTF8(_source.c_str(), this, &_context);
        _tree->media_changed();
        _tree->render(_view.width);
        // The recorded steps hold positions of the old layout, so the next paint must record again
        // even at the same height.
        _recordedHeight.reset();
        // Content narrower than the view still counts as wide as the view, so that
        // WebPage::measure does not enlarge it to fill the width.
        return Size(std::max(_tree->width(), _view.width), _tree->height());
    }

    // The document is walked once for each layout and each height; a frame only replays what it drew, and only
    // what can be seen, so that a page under a moving screen costs little to paint again.
    void paint(Canvas& canvas, float height) {
        // The height matters because boxOf flips every box against it: the same layout at another
        // height has other y values.
        if (!_tree) return;
        if (_recordedHeight != height) record(height);
        for (const Step& step : _steps)
            if (canvas.isVisible(step.box)) step.paint(canvas);
    }

    // Takes page units that grow downwards. The walk goes from the innermost element outwards, so
    // a picture or a bold word inside a link finds the link's address. A target within the page,
    // such as "#top", is passed over.
    std::optional<std::string> linkAt(int x, int y) const {
        if (!_tree) return {};
        for (auto element = _tree->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
            const char* target = element->get_attr("href");
            if (target && *target != '#') return absolute(target);
        }
        return {};
    }

    // The page's text as laid out: a paragraph for each block of it, and for each line that a break starts, with the
    // lines its words wrapped to at the view's width.
    struct Paragraph {
        std::u32string words;
        std::vector<std::u32string> lines;
    };

    std::vector<Paragraph> paragraphs() const {
        std::vector<Paragraph> found;
        if (const auto body = _tree ? _tree->root()->select_one("body") : nullptr) {
            Gathering gathering{found};
            gather(body, gathering);
        }
        // Trimmed only now, because while gathering nobody knows whether a space will turn out to
        // be the last of its line.
        for (Paragraph& paragraph : found) {
            trimSpaces(paragraph.words);
            for (std::u32string& line : paragraph.lines) trimSpaces(line);
        }
        // Breaks and blocks without text have opened paragraphs too; they are dropped here, so a
        // caller sees no empty ones.
        std::erase_if(found, [](const Paragraph& paragraph) { return paragraph.words.empty(); });
        return found;
    }

    const std::string& title() const { return _title; }

    // The font's name and its italics are ignored, and the weight only chooses between two faces:
    // 500 is regular, 600 and above bold. The size is kept from 1 to 200, so a size of 0 becomes
    // 1.
    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        const TextStyle style{.face = weight >= BOLD_WEIGHT ? FontFace::Bold : FontFace::Regular,
                              .size = static_cast<float>(std::clamp(size, 1, LARGEST_FONT_SIZE))};
        if (metrics) {
            metrics->height = static_cast<int>(style.lineHeight());
            // The ascent is the font size and the descent is what the line height leaves: size 24
            // in a line of 30 gives 24 and 6.
            metrics->ascent = static_cast<int>(style.size);
            metrics->descent = metrics->height - metrics->ascent;
            metrics->x_height = metrics->ascent / 2;
            // Spaces are drawn only in decorated text, where an underline has to run on between
            // the words.
            metrics->draw_spaces = decoration != 0;
        }
        // The handle is the index plus one, which keeps 0 free for "no font". delete_font removes
        // nothing, so a handle stays valid as long as the document.
        _fonts.push_back({style, decoration});
        return _fonts.size();
    }

    int text_width(const char* text, html::uint_ptr font) override {
        // Rounded up, so that a word's box is never narrower than the word and the next one does
        // not run into it.
        return static_cast<int>(std::ceil(textWidth(text, fontOf(font).style)));
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                   const html::position& at) override {
        const Rect box = boxOf(at);
        Font font = fontOf(handle);
        font.style.color = colorOf(color);
        // The step holds copies of all it needs, as it runs long after this call and its pointers
        // are gone. The text block is built once for each recording and not for each frame.
        add(box, [box, font, block = TextBlock(text, font.style)](Canvas& canvas) {
            canvas.drawText(block, box);
            // The engine's y grows upwards, so box.y is the bottom edge. Both decorations can
            // apply to one word.
            if (font.decoration & html::font_decoration_underline)
                canvas.fillRect({box.x, box.y, box.width, 1}, font.style.color);
            if (font.decoration & html::font_decoration_linethrough)
                canvas.fillRect({box.x, box.center().y, box.width, 1}, font.style.color);
        });
    }

    // Numbered markers arrive as text; what is left is a bullet.
    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        const Rect box = boxOf(marker.pos);
        // Half the width as the corner radius makes a disc of a square marker.
        add(box, [box, radius = static_cast<float>(marker.pos.width) / 2,
                  color = colorOf(marker.color)](Canvas& canvas) { canvas.fillRoundRect(box, radius, color); });
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        // The root's background covers the whole widget, even below a short page. Dividing by the
        // fit turns the widget's width into page units: 600 at a fit of 0.5 is 1200.
        const Rect box =
            paint.is_root ? Rect{0, 0, _page.contentSize().width / _page._fit, _height} : boxOf(paint.clip_box);
        // Added before the picture, because steps are replayed in order and the colour belongs
        // underneath. The top left radius serves for all four corners.
        if (paint.color.alpha > 0)
            add(box, [box, radius = static_cast<float>(paint.border_radius.top_left_x),
                      color = colorOf(paint.color)](Canvas& canvas) { canvas.fillRoundRect(box, radius, color); });
        if (paint.image.empty()) return;
        const Rect place = boxOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
        // Captures the picture as it is now, which is an empty one until it has arrived; the
        // refresh that follows its arrival records the step anew. It is drawn once, without
        // tiling, and clipped because it may be larger than the box.
        add(box, [box, place, picture = _pictures[absolute(paint.image)]](Canvas& canvas) {
            canvas.clipped(box, [&] { canvas.drawPicture(picture, place); });
        });
    }

    // Each side is a filled strip, so dotted and dashed borders come out solid. With a box from y
    // 0 to 50 and a bottom border of 2, that strip starts at 48.
    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& at, bool) override {
        const auto side = [this](const html::border& border, const html::position& strip) {
            if (border.width > 0 && border.style > html::border_style_hidden)
                add(boxOf(strip), [box = boxOf(strip), color = colorOf(border.color)](Canvas& canvas) {
                    canvas.fillRect(box, color);
                });
        };
        side(borders.top, {at.x, at.y, at.width, borders.top.width});
        side(borders.bottom, {at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width});
        side(borders.left, {at.x, at.y, borders.left.width, at.height});
        side(borders.right, {at.right() - borders.right.width, at.y, borders.right.width, at.height});
    }

    void load_image(const char* source, const char*, bool) override {
        // Bytes that do not decode store nothing, so the page goes on as if the picture had not
        // come.
        fetch(absolute(source), [this](const std::string& url, const std::string& bytes) {
            if (auto image = Image::decode(bytes)) _pictures[url] = Picture(std::move(*image));
        });
    }

    void get_image_size(const char* source, const char*, html::size& size) override {
        // A picture that has not arrived is entered here as an empty one and answers with that
        // size. The page is laid out again with the real size once it has come.
        const Size known = _pictures[absolute(source)].size();
        size.width = static_cast<int>(known.width);
        size.height = static_cast<int>(known.height);
    }

    // A sheet is asked for while the page is parsed, so the page is parsed again when it has come.
    void import_css(std::string& sheet, const std::string& source, std::string&) override {
        // Empty on the first parse, which only sends the request. On the parse after its arrival
        // the stored text is handed over, and fetch ignores the address because it has been asked
        // for.
        sheet = _sheets[absolute(source)];
        fetch(absolute(source), [this](const std::string& url, const std::string& bytes) {
            _sheets[url] = text::replaceAll(bytes, "@import", "@ignored");  // sheets could import each other for ever
            _tree.reset();
        });
    }

    // Chinese breaks between any two characters, but punctuation stays with its word, and the last character of a
    // run stays with the one before it, so that no line holds a paragraph's last character alone.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        // For "你好。" the loop gives "你" and "好。", as the full stop may not start a piece. The last
        // piece then holds one character besides its mark, so it joins the one before it and the
        // whole is a single word.
        std::vector<std::u32string> pieces;  // words, and spaces of one character
        // Tested before pieces.back() is looked at, since there is no piece yet at the first
        // character. It also keeps a word from being appended to a space.
        bool inWord = false;
        for (const char32_t character : utf8::decode(text)) {
            const bool isSpace = character <= U' ';
            if (isSpace) {
                pieces.emplace_back(1, character);
                inWord = false;
            } else if (!inWord || mayBreakBetween(pieces.back().back(), character)) {
                pieces.emplace_back(1, character);
                inWord = true;
            } else {
                pieces.back() += character;
            }
        }
        const auto isSpacePiece = [](const std::u32string& piece) { return piece.front() <= U' '; };
        // Searches from the end, past trailing spaces. A last word with a space before it is left
        // alone, as the two are separate words already.
        const auto last = std::ranges::find_if(pieces.rbegin(), pieces.rend(), std::not_fn(isSpacePiece));
        const auto isLone = [](const std::u32string& word) {
            // Counts characters other than closing marks, so "好。" is as lone as "好". A piece that
            // starts with a Latin letter never is.
            return word.front() >= FIRST_WIDE_CHARACTER && std::ranges::count_if(word, [](char32_t c) {
                                                               return CLOSING_MARKS.find(c) == CLOSING_MARKS.npos;
                                                           }) == 1;
        };
        if (last != pieces.rend() && std::next(last) != pieces.rend() && !isSpacePiece(*std::next(last)) &&
            isLone(*last)) {
            *std::next(last) += *last;
            // The base of a reverse iterator lies one element further on, so this one points at
            // the last word itself, which has just been copied into its neighbour.
            pieces.erase(std::next(last).base());
        }
        for (const std::u32string& piece : pieces)
            (isSpacePiece(piece) ? onSpace : onWord)(utf8::encode(piece).c_str());
    }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = _view.width;
        media.height = media.device_height = _view.height;
        media.resolution = PIXELS_PER_INCH;
    }

    void get_language(std::string& language, std::string& culture) const override {
        language = "zh";
        culture = "CN";
    }

    void get_client_rect(html::position& client) const override { client = _view; }
    // Whole pixels, rounded down: 12 points are 16 pixels, 10 points are 13.
    int pt_to_px(int points) const override { return points * PIXELS_PER_INCH / POINTS_PER_INCH; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void set_caption(const char* caption) override { _title = caption; }
    void set_base_url(const char* url) override {
        // A relative base, or one of another scheme, is ignored and the page's own address stays
        // in force.
        if (url && isWebAddress(url)) _baseUrl = url;
    }

    // The view has no use for these.
    void delete_font(html::uint_ptr) override {}
    void link(const std::shared_ptr<html::document>&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    // Null leaves the library to create its own element for the tag.
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        return nullptr;
    }

private:
    struct Font {
        TextStyle style;
        unsigned decoration = 0;
    };

    // What the document drew, in the page's units, and the box within which it drew it.
    struct Step {
        Rect box;
        std::function<void(Canvas&)> paint;
    };

    // What gather carries from leaf to leaf: the block that the last text belonged to, and how far
    // down its current line reaches.
    struct Gathering {
        std::vector<Paragraph>& paragraphs;
        const html::element* block = nullptr;
        int lineBottom = 0;
    };

    // The nearest ancestor that is not inline. A word inside a bold span thus belongs to the
    // paragraph around the span and does not start one of its own.
    static const html::element* blockOf(const html::element::ptr& element) {
        auto at = element->parent();
        while (at && (at->get_display() == html::display_inline || at->get_display() == html::display_inline_text))
            at = at->parent();
        return at.get();
    }

    static void trimSpaces(std::u32string& words) {
        while (!words.empty() && words.back() == U' ') words.pop_back();
        while (!words.empty() && words.front() == U' ') words.erase(0, 1);
    }

    // Visits the elements in document order, and only those without children add text. An element
    // that is not displayed or not visible is left out with everything inside it.
    static void gather(const html::element::ptr& element, Gathering& gathering) {
        if (element->get_display() == html::display_none || element->get_visibility() != html::visibility_visible)
            return;
        if (const std::size_t count = element->get_children_count(); count > 0) {
            for (std::size_t i = 0; i < count; ++i) gather(element->get_child(static_cast<int>(i)), gathering);
            return;
        }
        const html::element* block = blockOf(element);
        // A change of block in either direction starts a paragraph, so text that follows a nested
        // block does not continue the text before it.
        if (element->is_break() || block != gathering.block) {
            gathering.paragraphs.emplace_back();
            gathering.block = block;
            gathering.lineBottom = 0;
        }
        // Checked after the step above, so that a break opens a new paragraph although it has no
        // words itself.
        if (element->is_break() || element->skip()) return;
        std::string piece;
        element->get_text(piece);
        if (piece.empty()) return;
        Paragraph& paragraph = gathering.paragraphs.back();
        if (element->is_white_space()) {
            // A run of white space becomes one space, and none is put at the start. Words and
            // lines are checked separately, as a space may already end the one and not the other.
            if (!paragraph.words.empty() && paragraph.words.back() != U' ') paragraph.words += U' ';
            if (!paragraph.lines.empty() && !paragraph.lines.back().empty() && paragraph.lines.back().back() != U' ')
                paragraph.lines.back() += U' ';
            return;
        }
        const html::position place = element->get_placement();
        // A piece that starts at or below the bottom of the line begins the next. With the bottom
        // at 30, a piece at y 30 starts a new line, while a smaller one at y 4 stays in this one.
        if (paragraph.lines.empty() || place.y >= gathering.lineBottom) {
            paragraph.lines.emplace_back();
            gathering.lineBottom = place.bottom();
        }
        // A taller piece moves the bottom down, so that pieces set lower beside it still count as
        // the same line.
        gathering.lineBottom = std::max(gathering.lineBottom, place.bottom());
        const std::u32string word = utf8::decode(piece);
        paragraph.words += word;
        paragraph.lines.back() += word;
    }

    void record(float height) {
        _steps.clear();
        // Set before the tree is drawn, because the callbacks flip their boxes against it through
        // boxOf.
        _height = height;
        _recordedHeight = height;
        // The clip is the whole page, so everything is recorded once; paint decides in each frame
        // what can be seen.
        const html::position whole(0, 0, std::max(_tree->width(), _view.width), static_cast<int>(height));
        _tree->draw(0, 0, 0, &whole);
    }
    void add(const Rect& box, std::function<void(Canvas&)> paint) { _steps.push_back({box, std::move(paint)}); }

    Font fontOf(html::uint_ptr handle) const { return handle ? _fonts[handle - 1] : Font{}; }
    // Turns the library's downward y into the engine's upward one, from the box's top to its
    // bottom edge. On a page of height 500, a box at y 20 with height 30 lands at 500 - 20 - 30 =
    // 450.
    Rect boxOf(const html::position& at) const { return Rect(at.x, _height - at.y - at.height, at.width, at.height); }
    // Pictures, sheets and fetched addresses are looked up by this result, so all callers must go
    // through it. A reference that does not resolve to a web address comes back as written: a mail
    // link reaches the link handler unchanged, and fetch refuses it.
    std::string absolute(const std::string& reference) const {
        const html::url url = html::resolve(html::url(_baseUrl), html::url(reference));
        if (!isWebAddress(url.string())) return reference;
        // Resolves the dots, so "/a/../b.png" and "/b.png" share one entry, and an empty path
        // becomes "/". The fragment is dropped below.
        const std::string path = ("/" / Path(url.path())).lexically_normal();
        return html::url(url.scheme(), url.authority(), path, url.query(), {}).string();
    }

    template <class F>
    void fetch(const std::string& url, F keep) {
        // Each address is asked for once, even if it failed, because a page that is parsed again
        // names the same ones again. Pictures and sheets count together towards the limit, and the
        // insertion comes last so that a refused address is not marked.
        if (!isWebAddress(url) || _fetched.size() >= MOST_FETCHES || !_fetched.insert(url).second) return;
        theHttpClient->send({.url = url}, {&_page, [this, url, keep](const HttpResponse& response) {
                                               if (!response.ok()) return;
                                               // Stored before the refresh, whose layout already
                                               // reads it.
                                               keep(url, response.body);
                                               _page.refresh();
                                           }});
    }

    WebPage& _page;
    std::string _source;
    std::string _baseUrl;
    std::string _title;
    std::vector<Font> _fonts;
    std::set<std::string> _fetched;
    std::map<std::string, Picture> _pictures;
    std::map<std::string, std::string> _sheets;
    html::position _view;
    std::vector<Step> _steps;
    // Empty when the steps are out of date, which differs from any height and so forces a
    // recording.
    std::optional<float> _recordedHeight;
    float _height = 0;
    html::context _context;
    // Declared after the context and so destroyed before it, as the tree was created with a
    // pointer to the context.
    html::document::ptr _tree;
};

WebPage::WebPage(std::string html, std::string url, Callback<void(const std::string&)> linkHandler)
    : _document(std::make_unique<Document>(*this, std::move(html), std::move(url))),
      _linkHandler(std::move(linkHandler)) {
    setTouchEnabled(true);
}

// Defined here because the header only declares Document, and the pointer needs the whole type to
// delete it.
WebPage::~WebPage() = default;

void WebPage::setViewSize(Size size) {
    // An unchanged size is ignored, since a refresh lays out the whole document and
    // WebView::arrange sets the size each time it runs.
    if (std::exchange(_viewSize, size) != size) refresh();
}

std::string WebPage::title() const { return _document->title(); }

std::string WebPage::displayedText() const {
    std::u32string words;
    for (const auto& paragraph : _document->paragraphs()) {
        if (!words.empty()) words += U'\n';
        words += paragraph.words;
    }
    return utf8::encode(words);
}

std::vector<std::u32string> WebPage::textLines() const {
    std::vector<std::u32string> lines;
    for (auto& paragraph : _document->paragraphs()) std::ranges::move(paragraph.lines, std::back_inserter(lines));
    return lines;
}

Size WebPage::measure() {
    // Nothing can be laid out before a view size is set. It also keeps the width in whole pixels
    // above 0, so the division below has a divisor.
    if (_viewSize.width < 1) return {};
    const Size size = _document->layOut(_viewSize);
    // In a view of 600 by 800, a page of 1200 by 3000 gets a fit of 0.5 and a size of 600 by 1500.
    // A shorter page is made as high as the view.
    _fit = _viewSize.width / size.width;
    return {_viewSize.width, std::max(size.height * _fit, _viewSize.height)};
}

bool WebPage::handleTouch(const Touch& touch) {
    const Vec2 local = convertToNodeSpace(touch.location);
    // Noted before the base class handles the touch, as that may call onClicked, which reads it.
    // With a fit of 0.5 and a height of 1500, a touch at (100, 1400) is (200, 200) on the page.
    _touchedAt = Vec2{local.x, contentSize().height - local.y} / _fit;
    return Widget::handleTouch(touch);
}

void WebPage::onClicked() {
    if (const auto url = _document->linkAt(static_cast<int>(_touchedAt.x), static_cast<int>(_touchedAt.y)))
        _linkHandler(*url);
}

void WebPage::draw(Canvas& canvas) {
    // The height goes back to page units, because the document draws unscaled and the canvas
    // applies the fit.
    canvas.transformed(Transform::scaling(_fit, _fit), [&] { _document->paint(canvas, contentSize().height / _fit); });
}

}  // namespace qx
