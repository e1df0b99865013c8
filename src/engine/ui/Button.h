// A picture with a title that answers clicks (Widget::onClick). setPicture sets the normal picture; without pictures
// of their own, the pressed state is that picture darkened and the disabled state that picture greyed.
#pragma once

#include "engine/ui/ImageView.h"

namespace qx {

class Button : public ImageView {
public:
    explicit Button(std::string_view picture = {});

    void setPressedPicture(std::string_view name);
    void setDisabledPicture(std::string_view name);
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    // Shrinks if it is too wide for the button.
    const std::string& title() const { return _title; }
    void setTitle(std::string_view title);
    const TextStyle& titleStyle() const { return _titleStyle; }
    void setTitleStyle(const TextStyle& style);
    void setTitleOffset(Vec2 offset);
    // Absent: the normal colour, and a grey outline if the picture is greyed.
    void setDisabledTitleColors(std::optional<Color> color, std::optional<Color> outline);

    std::string displayedText() const override { return _title; }
    bool isTextCutOff() const override { return _titleBlock.size().width > contentSize().width; }

protected:
    Size measure() override;
    void draw(Canvas& canvas) override;
    // It draws more, or less, than its picture.
    bool hidesBounds() const override { return false; }

private:
    TextStyle disabledTitleStyle() const;

    Picture _pressedPicture;
    Picture _disabledPicture;
    std::string _title;
    TextStyle _titleStyle;
    TextBlock _titleBlock;
    Vec2 _titleOffset;
    std::optional<Color> _disabledColor;
    std::optional<Color> _disabledOutline;
};

}  // namespace qx
