// Reading and writing JSON text: the one file that pays for the parser's header.
#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace qx {

struct JsonCodec {
    using Tree = nlohmann::ordered_json;
    class Builder;

    // Deeper nesting is read as null, so that hostile input cannot exhaust the stack of those who walk the value.
    static constexpr std::size_t MAX_DEPTH = 64;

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

// Builds the value as the parser reads it, in time linear in the text: a member named twice keeps its first place and
// its last value, found through a hash of each open object's names.
class JsonCodec::Builder {
public:
    bool null() { return place(Json()); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(std::int64_t value) { return place(value); }
    bool number_unsigned(std::uint64_t value) { return place(static_cast<std::int64_t>(value)); }
    bool number_float(double value, const std::string&) { return place(value); }
    bool string(std::string& value) { return place(std::move(value)); }
    bool binary(std::vector<std::uint8_t>&) { return place(Json()); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        if (_skipped == 0) _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json take() { return std::move(_root); }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> places;
    };

    Json* placed(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Open& parent = _open.back();
        if (parent.value->isArray()) return &parent.value->_items.emplace_back(std::move(value));
        auto& members = parent.value->_members;
        const auto [known, fresh] = parent.places.try_emplace(_key, members.size());
        if (fresh) return &members.emplace_back(std::move(_key), std::move(value)).second;
        return &(members[known->second].second = std::move(value));
    }
    bool place(Json value) {
        if (_skipped == 0) placed(std::move(value));
        return true;
    }
    bool open(Json container) {
        if (_skipped > 0 || _open.size() > MAX_DEPTH) {
            if (_skipped++ == 0) placed(Json());
            return true;
        }
        _open.push_back({placed(std::move(container)), {}});
        return true;
    }
    bool close() {
        if (_skipped > 0)
            --_skipped;
        else
            _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Open> _open;
    std::string _key;
    int _skipped = 0;  // levels within a container that is too deep
};

std::optional<Json> Json::parse(std::string_view text) {
    JsonCodec::Builder builder;
    if (!JsonCodec::Tree::sax_parse(text.begin(), text.end(), &builder)) return {};
    return builder.take();
}

std::string Json::dump() const {
    return JsonCodec::write(*this).dump(-1, ' ', false, JsonCodec::Tree::error_handler_t::replace);
}

}  // namespace qx
