#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// What a property list holds. Values never change, so copies are cheap.
///
/// Plain values convert on reading: a number gives its digits; a text its leading number, else 0; 0, "0" and "false"
/// are false; nothing gives "", 0 or false. Reading a container as anything else, or anything else as a container,
/// throws, and so does `at` when the key or index is not there.
class Value {
public:
    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isReal() const;
    bool isString() const;
    bool isList() const;
    bool isMap() const;

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    const Value& at(const std::string& key) const;
    const Value& at(std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        content_;
};

/// The value under an optional key, or the null value.
const Value& valueOrNull(const ValueMap& map, const std::string& key);
/// Every element of a list, read as text.
std::vector<std::string> asStrings(const Value& list);

}  // namespace engine
