// The table's screenshot share: a picture of the table with my card drawn into it, saved and offered to the share
// chooser; and the overlay that is drawn into the picture only.
#pragma once

#include "base/Callback.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "host/channel/SharePlugin.h"

#include <string>

namespace qx::game {

namespace GameShareMgr {

// The one node of a share on the running scene: the touch cover during a capture, then the share chooser.
inline constexpr int GAME_NOTOUCHLAYER = 1000;
inline constexpr int COVER_Z = 12;
inline constexpr int CHOOSER_Z = 1;

void ScreenShot(const std::string& fileName);
inline void Share(const std::string& fileName) { ScreenShot(fileName); }
// Draws the running scene at half size and saves it; step hears "begin" and "end" around the drawing.
void CaptureScreen(const std::string& fileName, const Callback<void(const std::string&)>& step,
                   const Callback<void(bool saved, const std::string& fullPath)>& done);
void createTouchLayer();
// Takes the cover down 0.1 s later and then calls back; with no cover up, neither happens.
void removeTouchLayer(Callback<> then);
void showShareLayer(const std::string& imagePath);
void showToast(const std::string& words);
// The toast of a share platform's answer; unknown answers show nothing.
void showShareResult(ShareResult result);

}  // namespace GameShareMgr

// My card in the shared picture: the share code, my face, nickname and id. Shown only while a capture draws.
class GameResultShare : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/game_share_layer.csb";
    static constexpr int CONTENT_Z = 2;

    GameResultShare() : QxBaseLayer(RESOURCE_FILENAME) {}

    void onShow();
    void onClose() { setVisible(false); }

private:
    void onMemberAsigned() override;
    void registEvent() override;
};

}  // namespace qx::game
