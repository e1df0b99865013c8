// The card game's own screens outside the table: the developer's log overlay.
#include "dravelune/views/Debug.h"
#include "engine/FileUtils.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// A log as the game's error handler leaves it: a dated first entry, then errors with their tracebacks.
constexpr const char* SAMPLE_LOG =
    "time:2026-12-28 12:00:00 {}&&&&&&[error] 出牌失败：牌型不符&&&&&&stack traceback: GameLayer.onOutCard"
    "&&&&&&[error] 网络连接断开，正在重连&&&&&&[info] 重新进入牌桌";

const Entries ENTRIES{
    {"ColorLayer", "",
     [](Driver&) {
         writeFile(Path(theFileUtils->writablePath()) / game::DebugLog::FILE_NAME, format(SAMPLE_LOG, theClock->now()));
         game::ROUTE_DEBUG_LAYER.open();
     }},
};

}  // namespace

}  // namespace qx::gallery
