#include "base/Json.h"

#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

const Json& absent() {
    static const Json value;
    return value;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _real = other._real;
    _string.swap(other._string);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result._kind = Kind::Object;
    result._members = members;
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result._kind = Kind::Array;
    result._items = items;
    return result;
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(_members, key, &Member::first);
    return found == _members.end() ? absent() : found->second;
}

const Json& Json::operator[](std::size_t index) const { return index < _items.size() ? _items[index] : absent(); }

std::size_t Json::size() const { return _items.size() + _members.size(); }

std::optional<int> Json::toInt() const {
    const auto value = toInt64();
    if (!value || !std::in_range<int>(*value)) return {};
    return static_cast<int>(*value);
}

std::optional<std::int64_t> Json::toInt64() const {
    if (_kind == Kind::Integer) return _integer;
    if (const auto exact = text::toInt64(_string)) return exact;
    const auto real = toDouble();
    if (!real || !(std::abs(*real) < 0x1p63)) return {};
    return static_cast<std::int64_t>(*real);
}

std::optional<double> Json::toDouble() const {
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    if (_kind == Kind::Real) return _real;
    return text::toDouble(_string);
}

std::optional<bool> Json::toBool() const {
    if (_kind == Kind::Bool || _kind == Kind::Integer) return _integer != 0;
    return text::toBool(_string);
}

std::optional<std::string> Json::toString() const {
    switch (_kind) {
    case Kind::String: return _string;
    case Kind::Integer: return std::to_string(_integer);
    case Kind::Real: return format("{}", _real);
    default: return {};
    }
}

std::string Json::asString(std::string_view fallback) const { return toString().value_or(std::string(fallback)); }

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) *this = object();
    if (const auto found = std::ranges::find(_members, key, &Member::first); found != _members.end())
        found->second = std::move(value);
    else
        _members.emplace_back(key, std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) *this = array();
    _items.push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key) {
    std::erase_if(_members, [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    if (_kind != other._kind) return isNumber() && other.isNumber() && toDouble() == other.toDouble();
    const auto sameInOther = [&other](const Member& member) { return other[member.first] == member.second; };
    return _integer == other._integer && _real == other._real && _string == other._string && _items == other._items &&
           size() == other.size() && std::ranges::all_of(_members, sameInOther);
}

}  // namespace qx
