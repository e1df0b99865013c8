/*
 * Turns the servers' JSON for a give-package into structs, with both item forms ending in the same
 * fields.
 */
#include "apisdk/GivePkgItem.h"

#include "base/Json.h"

namespace qx {

GivePkgItem GivePkgItem::fromJson(const Json& record) {
    // The presence of PackageType alone picks the form; records of that form give no item id, so
    // it is set to 0.
    if (record.has("PackageType"))
        return {0, record["PackageType"].asInt(), record["Param1"].asInt64(), record["Param2"].asInt64(),
                record["Name"].asString()};
    return {record["givepkg_item_id"].asInt(), record["give_item_type"].asInt(), record["give_item_param1"].asInt64(),
            record["give_item_param2"].asInt64(), record["give_item_name"].asString()};
}

std::vector<GivePkgItem> GivePkgItem::listFromJson(const Json& list) { return list.map(fromJson); }

GivePkg GivePkg::fromJson(const Json& record) {
    return {record["givepkg_id"].asInt(), GivePkgItem::listFromJson(record["givepkg_items"])};
}

}  // namespace qx
