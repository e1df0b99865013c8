// The gallery's list of screens. Each feature has a file of its own:
//     const gallery::Entries ENTRIES{
//         {"SettingLayer", "login\ntap setting_btn"},
//         {"RoomPwdLayer", "login", [](Driver&) { ROUTE_ROOM_PASSWORD.open(3); }},
//     };
#pragma once

#include "harness/Driver.h"

namespace qx::gallery {

// Every desktop shape at the fixed height, from 4:3 to 21:9.
inline constexpr int WIDTHS[] = {1024, 1364, 1536, 1664, 1820};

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
