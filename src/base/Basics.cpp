/*
 * Builds the basic singletons in the order of the struct's members, because the settings are read
 * through thePaths, which must be installed by then.
 */
#include "base/Basics.h"

namespace qx {

UnixTime virtualStartTime() { return toUnixTime({.year = 2026, .month = 6, .day = 10, .hour = 12}); }

Basics::Basics(const BasicsOptions& options)
    : paths(thePaths, options.dataFolder), log(theLog, options.dataFolder / LOG_FILE_NAME, options.consoleLevel),
      settings(theSettings, thePaths->readResource("settings.ini").value_or("")), loop(theLoop),
      clock(theClock, options.virtualStart), random(theRandom, options.seed) {
    theLog->watch(options.logWatcher);
}

}  // namespace qx
