// A give-package of the servers: a list of rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx {

class Json;

struct GivePkgItem {
    // Reads the micro-service form, or the form-post one with PackageType, Param1, Param2 and Name.
    static GivePkgItem fromJson(const Json& record);
    static std::vector<GivePkgItem> listFromJson(const Json& list);

    int givepkg_item_id = 0;
    int give_item_type = 0;
    std::int64_t give_item_param1 = 0;  // the amount; an id where param2 is above 0
    std::int64_t give_item_param2 = 0;  // the amount that goes with an id
    std::string give_item_name;
};

struct GivePkg {
    static GivePkg fromJson(const Json& record);

    int givepkg_id = 0;
    std::vector<GivePkgItem> givepkg_items;
};

}  // namespace qx
