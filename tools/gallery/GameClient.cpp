// The card game's own screens outside the table: the developer's log overlay.
#include "dravelune/views/Debug.h"
#include "engine/FileUtils.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// A log as the game's error handler leaves it: a dated first entry, then timed errors with the calls that led there.
constexpr const char* SAMPLE_LOG =
    "time:2026-12-28 12:00:00 {}&&&&&&[12:00:05] 错误：出牌失败，牌型不符&&&&&&调用经过：牌桌 › 出牌 › 检查牌型"
    "&&&&&&[12:01:40] 错误：网络连接断开，正在重连&&&&&&[12:01:46] 提示：重新进入牌桌";

const Entries ENTRIES{
    {"ColorLayer", "",
     [](Driver&) {
         writeFile(Path(theFileUtils->writablePath()) / game::DebugLog::FILE_NAME, format(SAMPLE_LOG, theClock->now()));
         game::ROUTE_DEBUG_LAYER.open();
     }},
};

}  // namespace

}  // namespace qx::gallery
