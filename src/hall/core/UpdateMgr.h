// Keeps one descriptor per inner application: asks the update service about it, has the host download a newer
// version, and enters it.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "hall/config/HallRecords.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class ApplicationInfo;

// The lobby's own newer version, as the last check of this run found it.
struct AppUpdateRecord {
    std::optional<AppUpdateInfo> updateJson;
};

class UpdateMgr : public Owner {
public:
    UpdateMgr();
    ~UpdateMgr();

    static AppUpdateRecord& appUpdate();

    // Sends the application's update check, once a run.
    void checkAppStatus(std::string_view name);
    // A tap on the application: downloads a known newer version, or enters it.
    void checkUpdate(std::string_view name);

    // The status is one of the host's GAMEAPP_UPDATE_STATUS_ codes.
    void setUpdateChanged(std::string_view name, int status);
    std::optional<int> getUpdateChanged(std::string_view name) const;
    // Lets every application be entered again; also done whenever the lobby scene comes back.
    void resetAppsEntryStatus();

    // Null for a name that has no descriptor yet.
    ApplicationInfo* find(std::string_view name) const;

private:
    // Null for a name that is not one plain folder name.
    ApplicationInfo* descriptor(std::string_view name);

    std::map<std::string, std::unique_ptr<ApplicationInfo>, std::less<>> _applications;
};

inline Singleton<UpdateMgr> theUpdateMgr;

}  // namespace qx
