// Reading and writing JSON text: the one file that pays for the parser's header.
#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace qx {

struct JsonCodec {
    using Tree = nlohmann::ordered_json;

    // Deeper nesting is dropped, so that hostile input cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 64;

    static Json read(const Tree& tree, int depth) {
        if (tree.is_boolean()) return tree.get<bool>();
        if (tree.is_number_integer()) return tree.get<std::int64_t>();
        if (tree.is_number()) return tree.get<double>();
        if (tree.is_string()) return tree.get<std::string>();
        if (tree.is_null() || depth > MAX_DEPTH) return {};
        Json value = tree.is_array() ? Json::array() : Json::object();
        for (auto child = tree.begin(); child != tree.end(); ++child) {
            if (tree.is_array())
                value._items.push_back(read(*child, depth + 1));
            else
                value._members.emplace_back(child.key(), read(*child, depth + 1));
        }
        return value;
    }

    static Tree write(const Json& value) {
        switch (value._kind) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return value._integer != 0;
        case Json::Kind::Integer: return value._integer;
        case Json::Kind::Real: return value._real;
        case Json::Kind::String: return value._string;
        default: break;
        }
        Tree tree = value.isArray() ? Tree::array() : Tree::object();
        for (const Json& item : value._items) tree.push_back(write(item));
        for (const auto& [key, member] : value._members) tree[key] = write(member);
        return tree;
    }
};

std::optional<Json> Json::parse(std::string_view text) {
    const auto tree = JsonCodec::Tree::parse(text, nullptr, false);
    if (tree.is_discarded()) return {};
    return JsonCodec::read(tree, 0);
}

std::string Json::dump() const {
    return JsonCodec::write(*this).dump(-1, ' ', false, JsonCodec::Tree::error_handler_t::replace);
}

}  // namespace qx
