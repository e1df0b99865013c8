// The gallery's list of screens. Each feature has a file of its own:
//     const gallery::Entries ENTRIES{
//         {"SettingLayer", "login\ntap setting_btn"},
//         {"RoomPwdLayer", "login", [](Driver&) { ROUTE_ROOM_PASSWORD.open(3); }},
//     };
#pragma once

#include "harness/Driver.h"

namespace qx::gallery {

// The first start's agreement and privacy dialogs, accepted: the login screen stands alone.
inline constexpr const char* CONSENTED = "wait 1\ntap ok_btn\nwait 1\ntap ok_btn\nwait 1";

// A fresh application runs the script and then the function; the picture is taken a moment later.
struct Entry {
    std::string name;
    std::string script;
    std::function<void(Driver&)> open;
    double settleSeconds = 0.8;
};

struct Entries {
    Entries(std::initializer_list<Entry> entries);

    static std::vector<Entry>& all();
};

}  // namespace qx::gallery
