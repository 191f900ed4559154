#include "engine/files/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using ListHandle = std::shared_ptr<const ValueList>;
using MapHandle = std::shared_ptr<const ValueMap>;

/// Unlike the C library's parsers, this one ignores the locale, which the host process may have set.
double leadingNumber(std::string_view text, std::chars_format format) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, format);
    return std::isfinite(number) ? number : 0;
}

template <class Number>
Number saturated(double number) {
    using Limits = std::numeric_limits<Number>;
    return std::isnan(number) ? 0 : static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

[[noreturn]] void throwNotPlain() { throw std::invalid_argument("a list or dictionary was read as a plain value"); }

}  // namespace

Value::Value(bool flag) : content_(flag) {}
Value::Value(int number) : content_(number) {}
Value::Value(double number) : content_(number) {}
Value::Value(const char* text) : content_(std::string(text ? text : "")) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(ValueList list) : content_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : content_(std::make_shared<const ValueMap>(std::move(map))) {}

bool Value::isNull() const { return std::holds_alternative<std::monostate>(content_); }
bool Value::isBool() const { return std::holds_alternative<bool>(content_); }
bool Value::isInt() const { return std::holds_alternative<int>(content_); }
bool Value::isReal() const { return std::holds_alternative<double>(content_); }
bool Value::isString() const { return std::holds_alternative<std::string>(content_); }
bool Value::isList() const { return std::holds_alternative<ListHandle>(content_); }
bool Value::isMap() const { return std::holds_alternative<MapHandle>(content_); }

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    const auto* text = std::get_if<std::string>(&content_);
    return saturated<int>(text ? leadingNumber(*text, std::chars_format::fixed) : asDouble());
}

float Value::asFloat() const { return saturated<float>(asDouble()); }

double Value::asDouble() const {
    if (isNull()) return 0;
    if (isBool()) return std::get<bool>(content_) ? 1 : 0;
    if (isInt()) return std::get<int>(content_);
    if (isReal()) return std::get<double>(content_);
    if (isString()) return leadingNumber(std::get<std::string>(content_), std::chars_format::general);
    throwNotPlain();
}

std::string Value::asString() const {
    if (isNull()) return {};
    if (isBool()) return std::get<bool>(content_) ? "true" : "false";
    if (isInt()) return std::to_string(std::get<int>(content_));
    if (isReal()) return fmt::format("{}", std::get<double>(content_));
    if (isString()) return std::get<std::string>(content_);
    throwNotPlain();
}

const ValueList& Value::asList() const {
    if (!isList()) throw std::invalid_argument("a list was expected");
    return *std::get<ListHandle>(content_);
}

const ValueMap& Value::asMap() const {
    if (!isMap()) throw std::invalid_argument("a dictionary was expected");
    return *std::get<MapHandle>(content_);
}

const Value& Value::at(const std::string& key) const {
    const auto found = asMap().find(key);
    if (found == asMap().end()) throw std::out_of_range(fmt::format("the key \"{}\" is missing", key));
    return found->second;
}

const Value& Value::at(std::size_t index) const {
    if (index >= asList().size()) throw std::out_of_range(fmt::format("the list has no element {}", index));
    return asList()[index];
}

bool Value::operator==(const Value& other) const {
    if (isList() && other.isList()) return asList() == other.asList();
    if (isMap() && other.isMap()) return asMap() == other.asMap();
    return content_ == other.content_;
}

const Value& valueOrNull(const ValueMap& map, const std::string& key) {
    static const Value null;
    const auto found = map.find(key);
    return found == map.end() ? null : found->second;
}

std::vector<std::string> asStrings(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& element : list.asList()) texts.push_back(element.asString());
    return texts;
}

}  // namespace engine
