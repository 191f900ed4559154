#include "shared/ResumeFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "shared/Screen.h"

namespace zorbi {
namespace {

/// Far above any real count, and far enough below the largest int that counting on from it is safe.
constexpr int kLargestCount = 100'000'000;

std::string folder() { return files::writablePath() + "progressData/"; }

/// Ids come from the host and from lesson data; none may lead out of the folder or cut the name short.
std::string asFileName(const std::string& id) {
    std::string name;
    for (const char c : id) {
        if (c == '/' || c == '\0') {
            name += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            name += c;
        }
    }
    return name;
}

int asCount(const Value& value) {
    if (!value.isInt() || value.asInt() < 0 || value.asInt() > kLargestCount) throw std::range_error("not a count");
    return value.asInt();
}

/// As the run writes a count: plain digits, with no sign and no leading zero.
bool isCount(std::string_view digits) {
    unsigned count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return error == std::errc() && end == digits.data() + digits.size() && std::cmp_less_equal(count, kLargestCount) &&
           (digits.size() == 1 || digits.front() != '0');
}

/// The run writes the wrong tries as counts joined by ",", and they go to the teacher as they stand.
std::string asCountList(const Value& value) {
    if (!value.isString()) throw std::range_error("not a list of counts");
    const std::string& text = value.asString();
    if (text.empty()) return text;
    for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
        comma = text.find(',', from);
        if (!isCount(std::string_view(text).substr(from, comma - from))) throw std::range_error("not a list of counts");
    }
    return text;
}

ResumePoint parse(const ValueMap& root) {
    ResumePoint point{.item = asCount(root.at("curQuestionTag")),
                      .starsEarned = asCount(root.at("beforeCurTitleRightNum")),
                      .starsPossible = asCount(root.at("beforeCurTitleAllStar")),
                      .progress = asCount(root.at("rightQuestionCount"))};
    for (const Value& record : root.at("questionVector").asList()) {
        point.answered.push_back({.questionId = record.at("questionId").asString(),
                                  .consumeTime = asCount(record.at("consumeTime")),
                                  .allWrongCount = asCountList(record.at("allWrongCount"))});
    }
    return point;
}

/// A run records an item once at most, under the item's id. The point's own item counts too: a page that was finished
/// before the child left is recorded, and is played again without a second record.
bool fitsList(const ResumePoint& point, std::span<const std::string> itemIds) {
    if (std::cmp_greater_equal(point.item, itemIds.size())) return false;
    std::map<std::string_view, std::size_t> room;
    for (const std::string& id : itemIds.first(static_cast<std::size_t>(point.item) + 1)) ++room[id];
    return std::ranges::all_of(point.answered, [&room](const QuestionRecord& record) {
        const auto left = room.find(record.questionId);
        if (left == room.end() || left->second == 0) return false;
        --left->second;
        return true;
    });
}

}  // namespace

ResumeFile::ResumeFile(const std::string& userId, const std::string& paperId)
    : path_(folder() + asFileName(userId) + "_" + asFileName(paperId) + ".plist") {}

std::optional<ResumePoint> ResumeFile::read(std::span<const std::string> itemIds) const {
    if (!files::exists(path_)) return std::nullopt;
    try {
        ResumePoint point = parse(files::readPropertyList(path_));
        if (fitsList(point, itemIds)) return point;
        logDebug("ignoring {}: it belongs to another list", path_);
    } catch (const std::exception& failure) {
        logDebug("ignoring {}: {}", path_, failure.what());
    }
    return std::nullopt;
}

void ResumeFile::write(const ResumePoint& point) const {
    ValueList records;
    for (const QuestionRecord& record : point.answered) {
        records.emplace_back(ValueMap{{"questionId", record.questionId},
                                      {"consumeTime", record.consumeTime},
                                      {"allWrongCount", record.allWrongCount}});
    }
    const ValueMap root{{"questionVector", records},
                        {"curQuestionTag", point.item},
                        {"beforeCurTitleRightNum", point.starsEarned},
                        {"beforeCurTitleAllStar", point.starsPossible},
                        {"rightQuestionCount", point.progress}};

    files::createFolder(folder());
    if (files::writePropertyList(path_, root)) {
        logDebug("see the plist file at {}", path_);
    } else {
        logError("write plist file failed");
    }
}

void ResumeFile::remove() const { files::remove(path_); }

}  // namespace zorbi
