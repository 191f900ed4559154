#include "QJ_201802NewExercise/Paper.h"

#include <algorithm>
#include <limits>

#include "QJ_201802NewExercise/PaperData.h"
#include "engine/core/Log.h"

namespace zorbi {

namespace {

constexpr int kLongestPaper = std::numeric_limits<int>::max() / 60;

ErrorSite site(int line) { return {"QJ_1802LHSceneLayer.cpp", "getInfo", line}; }

PaperEntry readEntry(const engine::ValueMap& keys) {
    paper::requireKeys(keys, {"style"}, site(97));
    PaperEntry entry{.style = keys.at("style").asString(), .keys = keys};
    engine::logDebug("游戏类型---{}", entry.style);
    if (keys.contains("topic_id")) entry.topicId = keys.at("topic_id").asString();
    return entry;
}

}  // namespace

Paper Paper::getInfo(const engine::ValueMap& root) {
    Paper read;
    paper::requireKeys(root, {"data"}, site(87));
    for (const auto& entry : root.at("data").asList()) read.entries_.push_back(readEntry(entry.asMap()));

    paper::requireKeys(root, {"paperId"}, site(109));
    read.paperId_ = root.at("paperId").asString();
    engine::logDebug("-----paperId={}-----", read.paperId_);

    paper::requireKeys(root, {"paperTime"}, site(118));
    read.paperTime_ = root.at("paperTime").asInt();
    if (read.paperTime_ < 0 || read.paperTime_ > kLongestPaper) throw SetupError(site(118), "paperTime out of range");
    read.clock_ = {.minute = read.paperTime_};

    // Refused now, or the child would do all the work and the grades would never be uploaded.
    if (std::none_of(read.entries_.begin(), read.entries_.end(), [](const auto& entry) { return entry.isEnd(); })) {
        throw SetupError(site(97), "style(\"End\")not found");
    }
    return read;
}

bool Paper::advance() {
    if (entries_.at(current_ + 1).isEnd()) return false;
    ++current_;
    return true;
}

std::vector<TopicResult> Paper::resultsAtTimeOver() const {
    auto all = results_;
    for (std::size_t i = current_; i < entries_.size(); ++i) {
        if (entries_[i].isGraded() && entries_[i].topicId) all.push_back({.topicId = *entries_[i].topicId});
    }
    return all;
}

}  // namespace zorbi
