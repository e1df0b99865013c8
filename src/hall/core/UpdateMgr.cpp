// The registry of inner applications by name.
#include "hall/core/UpdateMgr.h"

#include "base/Files.h"
#include "base/Log.h"
#include "hall/core/ApplicationInfo.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/NoticeRoutes.h"

namespace qx {

namespace {

constexpr std::string_view TOAST_CHECK_FAILED = "检测版本失败！";
constexpr std::string_view TOAST_UPDATE_FAILED = "更新版本失败！";

}  // namespace

AppUpdateRecord& UpdateMgr::appUpdate() { return theHallDataMgr->perRun<AppUpdateRecord>(); }

UpdateMgr::UpdateMgr() {
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_SWITCH_HALL_SCENE, this,
                                       [this] { resetAppsEntryStatus(); });
}
UpdateMgr::~UpdateMgr() = default;

ApplicationInfo* UpdateMgr::find(std::string_view name) const {
    const auto found = _applications.find(name);
    return found == _applications.end() ? nullptr : found->second.get();
}

// The name becomes a folder that is read and may be removed, so it must be one plain folder name.
ApplicationInfo* UpdateMgr::descriptor(std::string_view name) {
    if (!isPlainName(name)) {
        log::warn("not an application name: {}", name);
        return nullptr;
    }
    if (ApplicationInfo* known = find(name)) return known;
    auto& slot = _applications[std::string(name)];
    slot = std::make_unique<ApplicationInfo>(std::string(name));
    return slot.get();
}

void UpdateMgr::checkAppStatus(std::string_view name) {
    ApplicationInfo* application = name.empty() ? nullptr : descriptor(name);
    if (!application) return showToast(TOAST_CHECK_FAILED);
    application->checkAppStatus();
}

void UpdateMgr::checkUpdate(std::string_view name) {
    ApplicationInfo* application = name.empty() ? nullptr : descriptor(name);
    if (!application) return showToast(TOAST_UPDATE_FAILED);
    if (application->getUpdateInstallStatus() != ApplicationInfo::APP_UPDATE_STATUS_UPDATING)
        application->checkUpdate();
}

void UpdateMgr::setUpdateChanged(std::string_view name, int status) {
    if (ApplicationInfo* application = find(name)) application->setUpdateInstallStatus(status);
}

std::optional<int> UpdateMgr::getUpdateChanged(std::string_view name) const {
    const ApplicationInfo* application = find(name);
    return application ? std::optional(application->getUpdateInstallStatus()) : std::nullopt;
}

void UpdateMgr::resetAppsEntryStatus() {
    for (auto& [name, application] : _applications) application->resetEntryStatus();
}

}  // namespace qx
