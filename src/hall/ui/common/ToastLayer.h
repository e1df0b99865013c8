// A short message that floats in under the top bar, rests and floats out. It takes no touches.
#pragma once

#include "engine/Node.h"
#include "hall/routes/NoticeRoutes.h"

namespace qx {

class ToastLayer : public Node {
public:
    static constexpr double DEFAULT_SECONDS = TOAST_SECONDS;

    // Does nothing for an empty text, or for the text of the toast started last while that is still up.
    static void show(std::string_view text, double seconds = DEFAULT_SECONDS);

    ToastLayer(std::string_view text, double seconds) : _text(text), _seconds(seconds) {}
    const std::string& text() const { return _text; }
    // Fades out at once and goes.
    void hurry();

    // Where the toast rests: its height, and whether that is on a dialog's paper.
    struct Rest {
        float y = 0;
        bool onPaper = false;
    };

private:
    void onCreate() override;
    void onCleanup() override;
    void onScreenResized() override;
    void buildCard(bool onPaper);
    void slide();
    Rest restingPlace() const;
    void keepClear(double seconds);

    std::string _text;
    double _seconds;
    Node* _holder = nullptr;
    Size _card;
    bool _onPaper = false;
};

}  // namespace qx
