/*
 * Wraps the caller's callback so that an outcome goes to the caller first and then to the
 * analytics.
 */
#include "hall/ui/common/ShareReporter.h"

#include "hall/core/AppShare.h"
#include "hall/mgrs/AnalyticsHelper.h"

namespace qx {

void ShareReporter::share(const ShareInfo& info, bool isCustom, SharePlatform platform, ShareCallback callback) {
    const auto onResult = [this, callback](ShareResult result) {
        callback(result);
        theAnalyticsHelper->logShareOut(_shareId, _shareInfo.title, _shareInfo.platform, result);
    };
    AppShare::share(info, {this, onResult});
    // The clock's reading becomes the id that links the outcome's report to the showing's.
    _shareId = theClock->now();
    _shareInfo = info;
    theAnalyticsHelper->logShareShow(_shareId, info.title, isCustom, platform);
}

}  // namespace qx
