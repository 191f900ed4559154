/*
 * Walks a tree of values and, for each place visited, makes copies of the whole data that differ
 * in that place alone. On the way down each container wraps the function it was given in one that
 * rebuilds itself with the changed member and passes the result up, so the source stays untouched.
 * toJson() turns such a copy back into text.
 */
#include "system/damaged/Damage.h"

#include <fmt/format.h>

#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>

namespace damaged {

using namespace engine;

namespace {

/// Gives the whole data with another value in one place, or with none.
using Rebuild = std::function<Value(const std::optional<Value>&)>;

/// Lesson data writes most numbers as texts.
bool isNumber(const Value& value) { return value.isInt() || (value.isString() && value.asInt() != 0); }

// The rebuilding functions refer to maps, lists and functions of the calls above them, so they are
// valid only during the walk; damage() calls them at once and stores just the finished data.
struct Walk {
    bool everyElement = false;
    std::vector<Damage> damages;

    void damage(const Value& value, const std::string& path, const Rebuild& with) {
        const auto add = [&](const char* how, const std::optional<Value>& other) {
            // A harm that changes nothing gives no case: a text that is empty already is not
            // emptied again.
            if (other != value) damages.push_back({path + ' ' + how, with(other)});
        };
        add("dropped", std::nullopt);
        add("of the wrong type", value.isList() || value.isMap() ? Value("text") : Value(ValueList{value}));
        add("emptied", value.isList() ? Value(ValueList{}) : value.isMap() ? Value(ValueMap{}) : Value(""));
        if (isNumber(value)) {
            add("negative", Value(-7));
            // Beyond the 2147483647 that 32 signed bits hold, and given as a text, as lesson data
            // does.
            add("huge", Value("99999999999"));
        }
        enter(value, path, with);
    }

    void enter(const Value& value, const std::string& path, const Rebuild& with) {
        if (value.isMap()) enterMap(value.asMap(), path, with);
        if (value.isList()) enterList(value.asList(), path, with);
    }

    void enterMap(const ValueMap& map, const std::string& path, const Rebuild& with) {
        for (const auto& entry : map) {
            damage(entry.second, path + '/' + entry.first, [&](const std::optional<Value>& other) {
                ValueMap changed = map;
                changed.erase(entry.first);
                // With nothing to put in, the key stays erased, which is what "dropped" means in a
                // map.
                if (other) changed[entry.first] = *other;
                return with(changed);
            });
        }
    }

    void enterList(const ValueList& list, const std::string& path, const Rebuild& with) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool isLast = i + 1 == list.size();
            // Of five elements, 0 and 4 are visited and 1 to 3 are passed over.
            if (i > 0 && !isLast && !everyElement) continue;
            // Asks for the last one first, so the only element of a list is called "last".
            const std::string place = isLast ? "last" : i == 0 ? "first" : std::to_string(i);
            damage(list[i], path + '/' + place, [&](const std::optional<Value>& other) {
                ValueList changed = list;
                // erase() returns the place after the gap, so inserting there keeps the index: [a,
                // b, c] with i = 1 becomes [a, c], then [a, x, c].
                const auto gap = changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
                if (other) changed.insert(gap, *other);
                return with(changed);
            });
        }
    }
};

}  // namespace

std::vector<Damage> damagesOf(const Value& data, bool everyElement) {
    Walk walk{everyElement};
    // Enters the data rather than damaging it, so the root itself is never dropped or replaced,
    // and value() has something to return.
    walk.enter(data, "", [](const std::optional<Value>& whole) { return whole.value(); });
    return walk.damages;
}

std::string toJson(const Value& value) {
    std::vector<std::string> parts;
    if (value.isMap()) {
        // The key becomes a Value too, so that it is quoted and escaped like any text.
        for (const auto& [key, member] : value.asMap()) parts.push_back(toJson(key) + ':' + toJson(member));
        return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    if (value.isList()) {
        for (const Value& element : value.asList()) parts.push_back(toJson(element));
        return fmt::format("[{}]", fmt::join(parts, ","));
    }
    return value.isString() ? (std::ostringstream() << std::quoted(value.asString())).str() : value.asString();
}

}  // namespace damaged
