// Follows the host's update of one game, tells the caller once whether it ended well, and closes.
#pragma once

#include "base/Callback.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class GameAppInfo;
class ProgressBar;

class DownloadProgressLayer : public DialogBase {
public:
    static constexpr int TAG_AUTO_CLOSE = 100001;
    static constexpr double AUTO_CLOSE_SECONDS = 5;

    DownloadProgressLayer(Color color, int gameId, Callback<void(bool ready)> done);

    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override;
    void onStatus(const GameAppInfo* app);
    void showPercent(int percent);
    void finish(bool ready);

    int _gameId;
    Callback<void(bool)> _done;
    ProgressBar* _bar = nullptr;
};

}  // namespace qx
