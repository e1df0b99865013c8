// Text in several styles, with pictures, from markup: <font color='#FF0000' size='20'>, <b>, <br/> and
// <img src='x.png' width='24' height='24'/>. Pass outside text through text::escapeMarkup. Wraps at a fixed width.
#pragma once

#include "engine/Picture.h"
#include "engine/TextBlock.h"
#include "engine/ui/Widget.h"

namespace qx {

struct Xml;

class RichText : public Widget {
public:
    RichText() = default;
    explicit RichText(std::string_view markup, const TextStyle& style = {});

    // Markup that is not well formed is shown as it stands, with a warning.
    void setMarkup(std::string_view markup);
    // The style outside any tag.
    const TextStyle& style() const { return _style; }
    void setAlign(TextAlign align);

    std::string displayedText() const override;
    bool isTextCutOff() const override;
    std::vector<std::u32string> textLines() const override;

protected:
    Size measure() override;
    void draw(Canvas& canvas) override;

private:
    struct Run {
        std::string text;
        TextStyle style;
        Picture picture;
        Size pictureSize;
    };
    struct Piece {
        TextBlock text;
        Picture picture;
        Size size;
    };
    struct Line {
        void append(Piece piece);

        std::vector<Piece> pieces;
        Size size;
    };

    void readRuns(const Xml& element, TextStyle style);
    void flowText(const Run& run, float width);

    std::string _markup;
    TextStyle _style;
    TextAlign _align = TextAlign::Left;
    std::vector<Run> _runs;
    std::vector<Line> _lines;
    Size _extent;
};

}  // namespace qx
