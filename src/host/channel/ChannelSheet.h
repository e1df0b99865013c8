// The plain sheet, marked as simulated, that stands where a channel would show a screen of its own.
// It lies above every scene and ends with a yes or a no.
#pragma once

#include "engine/Layer.h"

namespace qx {

class ChannelSheet : public LayerColor {
public:
    struct Content {
        std::string title;
        std::string headline;
        std::string detail;
        std::string confirm;
        std::string picture;  // in place of the headline
        int waitSeconds = 0;  // before the player may confirm
    };
    using Answer = Callback<void(bool confirmed)>;

    static void show(Content content, Answer answer);

    ChannelSheet(Content content, Answer answer);

private:
    void onCreate() override;
    bool onBackKey() override;
    void showConfirmButton();
    void close(bool confirmed);

    Content _content;
    Answer _answer;
};

}  // namespace qx
