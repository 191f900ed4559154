#pragma once

#include <map>
#include <string>

namespace restless {

/// What the runs of one process have covered.
struct Figures {
    struct Style {
        long reached = 0;
        long finished = 0;
    };

    std::map<std::string, long> counts;
    std::map<std::string, Style> styles;
};

inline Figures figures;

}  // namespace restless
