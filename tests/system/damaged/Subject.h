#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/Value.h"
#include "support/SampleStage.h"

namespace damaged {

/// A piece of a sample's data, and the way to play it.
struct Subject {
    enum class Kind { Item, List, Loading, PaperItem, PaperList, Game, Strokes };

    /// Of the lead page that follows a homework item.
    static constexpr const char* kNextTitle = "下一题";

    /// Subjects of one kind of page. What has been done to one of them is not done to the next.
    struct Group {
        std::string name;
        std::vector<Subject> subjects;

        friend void PrintTo(const Group& group, std::ostream* out) { *out << group.name; }
    };
    static std::vector<Group> all();

    /// Writes the files that hold `data` in the place of `intact`, in front of the pack's.
    void write(testing_support::AppStage& stage, const engine::Value& data) const;

    Kind kind;
    testing_support::Sample sample;
    engine::Value intact;
    /// Where the library looks for it.
    std::string file;
    /// An item of the same run whose fixed files are tried with it, and need not be tried again with this one.
    engine::Value plainItem;
    /// What to tap on a loading screen's tiles.
    std::vector<std::string> words;
    /// The wall clock at the start, which seeds the library's draws.
    std::int64_t clock = 1'700'000'000'000;
};

}  // namespace damaged
