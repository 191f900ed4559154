#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interface/Results.h"

namespace zorbi {

/// Where a homework run stood when an item began.
struct ResumePoint {
    std::vector<QuestionRecord> answered;
    int item = 0;
    int starsEarned = 0;
    int starsPossible = 0;
    /// Steps of the progress bar, without the one that starting the item takes.
    int progress = 0;

    bool operator==(const ResumePoint&) const = default;
};

/// The file that keeps one user's resume point for one paper.
class ResumeFile {
public:
    ResumeFile(const std::string& userId, const std::string& paperId);

    const std::string& path() const { return path_; }
    /// Nothing when the file is missing, damaged or incomplete, or does not fit the list of items with these ids: it
    /// points past the list, or its records are not those of the items that the run can have reached.
    std::optional<ResumePoint> read(std::span<const std::string> itemIds) const;
    /// A failure is only logged: the child leaves all the same.
    void write(const ResumePoint& point) const;
    void remove() const;

private:
    std::string path_;
};

}  // namespace zorbi
