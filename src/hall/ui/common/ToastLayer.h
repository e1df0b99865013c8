// A short message that slides down from the top edge of the scene, hangs from it a few seconds and slides back up. It
// takes no touches.
#pragma once

#include "engine/Node.h"
#include "hall/routes/NoticeRoutes.h"

namespace qx {

class ToastLayer : public Node {
public:
    static constexpr double DEFAULT_SECONDS = TOAST_SECONDS;

    // Does nothing for an empty text, or for the text of the toast started last while no toast has ended since. A
    // different text starts at once, in the same place, over any toast still shown.
    static void show(std::string_view text, double seconds = DEFAULT_SECONDS);

    ToastLayer(std::string_view text, double seconds) : _text(text), _seconds(seconds) {}
    const std::string& text() const { return _text; }
    // The height of the message: one line's, or 30 a line where it wraps.
    float textHeight() const { return _textHeight; }

private:
    void onCreate() override;
    void onCleanup() override;
    void onScreenResized() override;
    void build();

    std::string _text;
    double _seconds;
    float _textHeight = 0;
};

}  // namespace qx
