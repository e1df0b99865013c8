// A text in one style. As large as its words until it is given a width, at which it wraps, or a whole box.
#pragma once

#include "engine/TextBlock.h"
#include "engine/ui/Widget.h"

namespace qx {

// What a text does when it is too long for its box. Without a height, the last two keep to one line.
enum class Overflow { Wrap, Shrink, Ellipsis };

TextBlock fitText(std::string_view text, const TextStyle& style, std::optional<float> width,
                  std::optional<float> height, Overflow overflow);

class Text : public Widget {
public:
    Text() = default;
    explicit Text(std::string_view text, const TextStyle& style = {});

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);

    void setAlign(TextAlign align);
    void setVerticalAlign(Align align);
    void setOverflow(Overflow overflow);
    // Of the words themselves, whatever the box.
    Size textSize() const { return _block.size(); }

    std::string displayedText() const override { return _text; }
    bool isTextCutOff() const override;
    Rect textBox() const override;
    std::vector<std::u32string> textLines() const override;

protected:
    Size measure() override;
    void draw(Canvas& canvas) override;

private:
    std::string _text;
    TextStyle _style;
    TextBlock _block;
    TextAlign _align = TextAlign::Center;
    Align _verticalAlign = Align::Center;
    Overflow _overflow = Overflow::Wrap;
};

}  // namespace qx
