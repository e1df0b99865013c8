// A field that the player types in. A click gives it the keyboard; Return or a touch elsewhere takes it away.
#pragma once

#include "engine/TextBlock.h"
#include "engine/ui/Panel.h"

namespace qx {

class EditBox : public Panel {
public:
    // Phone takes digits and "+-*#". Only Multiline wraps and takes line feeds.
    enum class InputMode { Any, Digits, Phone, Multiline };
    // However the editing ends, Ended is sent and then Return.
    enum class EditEvent { Began, Changed, Ended, Return };

    EditBox() { setTouchEnabled(true); }

    std::string text() const;
    // Cut to the limit; sends no event.
    void setText(std::string_view text);
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholder(std::string_view placeholder);
    void setPlaceholderColor(Color color);
    Color placeholderColor() const { return _placeholderColor; }
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setAlign(TextAlign align);
    void setPadding(float padding);

    // In characters; 0 is no limit.
    int maxLength() const { return _maxLength; }
    void setMaxLength(int characters);
    void setInputMode(InputMode mode);
    // Shows dots, to the tools as well.
    void setPassword(bool password);
    // A typed letter that starts a word becomes a capital.
    void setCapitalizeWords(bool capitalize) { _capitalizeWords = capitalize; }

    void onEdit(Callback<void(EditEvent)> handler) { _editHandler = std::move(handler); }
    bool isEditing() const;
    void beginEditing();
    void endEditing();

    std::string displayedText() const override;

protected:
    bool handleTouch(const Touch& touch) override;
    void onClicked() override;
    void onTextInput(std::string_view typed) override;
    void onTextComposition(std::string_view unfinished) override;
    void onKey(Key key) override;
    void onFocusLost() override;
    Size measure() override;
    void draw(Canvas& canvas) override;

private:
    struct Line {
        std::size_t first;  // in the shown text
        std::u32string text;
        Vec2 corner;
    };

    bool accepts(char32_t character) const;
    void erase(std::size_t index);
    void changed();
    std::u32string shownText() const;
    void drawLines(Canvas& canvas) const;
    void layOutLines(Size size);
    std::size_t indexAt(Vec2 local) const;
    Vec2 pointAt(std::size_t index) const;

    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::vector<Line> _lines;
    Rect _area;  // inside the padding
    Vec2 _scroll;
    Vec2 _touchedAt;
    std::string _placeholder;
    TextStyle _style;
    Color _placeholderColor = Color::hex(0x9299A8);
    TextAlign _align = TextAlign::Left;
    InputMode _mode = InputMode::Any;
    Callback<void(EditEvent)> _editHandler;
    TimerId _blinkTimer = TimerId::None;
    float _padding = 0;
    int _maxLength = 0;
    bool _password = false;
    bool _capitalizeWords = false;
    bool _caretLit = false;
};

}  // namespace qx
