// The modal message box: a text with OK, or with OK and cancel.
//     MessageBoxLayer::confirm(question, {this, [this] { leave(); }});
#pragma once

#include "engine/Layer.h"

namespace qx {

// A style word is a type, and may add a default button and the flag.
inline constexpr int MSGBOX_TYPE_MASK = 0x0F;
inline constexpr int MSGBOX_TYPE_OK = 1;
inline constexpr int MSGBOX_TYPE_OK_CANCEL = 2;
inline constexpr int MSGBOX_DEF_MASK = 0x0F00;
inline constexpr int MSGBOX_DEFBUTTON1 = 0x0100;
inline constexpr int MSGBOX_DEFBUTTON2 = 0x0200;
inline constexpr int MSGBOX_NO_LAYER_COLOR = 0x10000;

enum MessageBoxResult : int { MSGBOX_RESULT_OK = 1, MSGBOX_RESULT_CANCEL = 2 };

// Whole pictures that stand in for the buttons; empty keeps the usual one.
struct MessageBoxImages {
    std::string ok;
    std::string cancel;
};

class MessageBoxLayer : public LayerColor {
public:
    // Runs after the box has gone. The back key answers cancel, or OK where that is the only button.
    // A box that goes with its scene gives no answer.
    using Answer = Callback<void(MessageBoxResult)>;
    static constexpr int ZORDER = 5000;

    static MessageBoxLayer* show(std::string text, int style = MSGBOX_TYPE_OK, Answer answer = {},
                                 MessageBoxImages images = {});
    // OK and cancel, where only OK does anything.
    static MessageBoxLayer* confirm(std::string text, Callback<> onOk, MessageBoxImages images = {});

    explicit MessageBoxLayer(std::string text, int style = MSGBOX_TYPE_OK, Answer answer = {},
                             MessageBoxImages images = {});

    const std::string& text() const { return _text; }
    void close(MessageBoxResult result);

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKey() override;
    bool hasCancel() const { return (_style & MSGBOX_TYPE_MASK) == MSGBOX_TYPE_OK_CANCEL; }
    void hideClosesBelow();

    std::string _text;
    int _style;
    Answer _answer;
    MessageBoxImages _images;
    std::vector<Weak<Node>> _hiddenCloses;
};

}  // namespace qx
