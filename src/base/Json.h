// A JSON value that forgives: an absent member, a value of the wrong kind and a number sent as text all read
// without failure. Build one with Json::object({{"id", 3}, {"tags", Json::array({"a", "b"})}}).
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    template <class Range>
    static Json arrayOf(const Range& values) {
        Json result = array();
        for (const auto& value : values) result.push(value);
        return result;
    }

    // Nothing when the text is not JSON.
    static std::optional<Json> parse(std::string_view text);
    // Members keep their order.
    std::string dump() const;

    bool isNull() const { return _kind == Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool isString() const { return _kind == Kind::String; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isObject() const { return _kind == Kind::Object; }

    // Null when absent.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    // Empty unless this is an array, or an object.
    const std::vector<Json>& items() const { return _items; }
    const std::vector<Member>& members() const { return _members; }
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Numbers and texts convert into each other; anything else is absent.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;
    std::optional<bool> toBool() const;
    std::optional<std::string> toString() const;

    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    std::string asString(std::string_view fallback = {}) const;

    // The array's items through a decoding function.
    template <class F>
    auto map(F decode) const {
        std::vector<decltype(decode(*this))> values;
        for (const Json& item : _items) values.push_back(decode(item));
        return values;
    }

    // These turn any other kind of value into an object, or an array.
    Json& set(std::string_view key, Json value);
    Json& push(Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;

    friend struct JsonCodec;
};

}  // namespace qx
