#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "homework/StyleTable.h"

namespace zorbi {

/// What a run needs of HomeWorkList.plist.
struct HomeWorkList {
    struct Item {
        std::string style;
        std::string topicId;
        ValueMap question;

        bool isQuestion() const { return style != style::kLead && style != style::kEnd; }
    };

    /// Past the last item the list has ended, whether or not it says so.
    const Item& at(std::size_t index) const {
        static const Item end{.style = std::string(style::kEnd)};
        return index < items.size() ? items[index] : end;
    }
    int questionCount() const {
        return static_cast<int>(std::count_if(items.begin(), items.end(), std::mem_fn(&Item::isQuestion)));
    }
    std::vector<std::string> itemIds() const {
        std::vector<std::string> ids;
        for (const Item& item : items) ids.push_back(item.topicId);
        return ids;
    }
    bool hasSong() const {
        return std::any_of(items.begin(), items.end(), [](const Item& item) { return item.style == style::kSong; });
    }

    std::string paperId;
    std::vector<Item> items;
    /// The sounds that the loading screen has preloaded.
    std::vector<std::string> sounds;
};

}  // namespace zorbi
