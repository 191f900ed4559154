/*
 * Follows a paper from page to page and judges the grades it sends. A look at the stage first
 * updates the page count and the time-over flag, and the host calls heard since are then judged
 * against them. A page turn marks the item before as finished, while the last item is finished by
 * the upload itself.
 */
#include "system/restless/PaperReferee.h"

#include <rapidjson/document.h>

#include "QJ_201802NewExercise/QJ_1802LHSceneLayer.h"
#include "QJ_201802NewExercise/QJ_1802LHTimeOverHint.h"
#include "system/restless/Figures.h"

namespace restless {

using namespace zorbi;

void PaperReferee::onBegin() {
    pagesSeen_ = 0;
    timeIsOver_ = false;
}

void PaperReferee::onWatch(Cause cause) {
    cause_ = cause;
    const auto* paper = QJ_1802LHSceneLayer::_share1802LHSceneLayer();
    if (!paper || !paper->parent()) return;
    if (paper->currentPage() != page_.get()) {
        // The flag still holds the value of the last look, for it is read anew only below.
        EXPECT_FALSE(timeIsOver_) << "the paper goes on after its time";
        if (pagesSeen_ > 0) ++figures.styles["paper " + lesson_.items.at(pagesSeen_ - 1).style].finished;
        // The count so far is also the index of the new page: the third page finds 2, marks item 2
        // as reached and leaves 3. at() throws if there are more pages than items.
        ++figures.styles["paper " + lesson_.items.at(pagesSeen_++).style].reached;
        page_ = paper->currentPage();
        pageChanged();
    }
    timeIsOver_ = paper->parent()->child(QJ_1802LHTimeOverHint::kNodeName)->isVisible();
}

bool PaperReferee::hasLeftAGradedItem() const {
    // The page on show is not yet left: with three pages seen, items 0 and 1 are looked at. Adding
    // to i, rather than subtracting from pagesSeen_, keeps zero pages from wrapping round.
    for (std::size_t i = 0; i + 1 < pagesSeen_; ++i) {
        if (lesson_.items[i].style != kGuideStyle) return true;
    }
    return false;
}

void PaperReferee::onCall(const Call& call) {
    if (call.method == "callUploadingGrade") {
        EXPECT_EQ(timesHeard(call.method), 1) << "the grades were sent twice";
        checkGrades(call);
        ++figures.counts[timeIsOver_ ? "grades sent at time-over" : "grades sent at the end"];
        if (!timeIsOver_) ++figures.styles["paper " + lesson_.items.back().style].finished;
    } else if (call.method == "callClickBack") {
        EXPECT_EQ(timesHeard(call.method), 1) << "the host was called back twice";
        // Giving up takes a tap; a paper that ends by itself owes its grades, unless a page has refused its picture,
        // which ends it as a missing one does.
        EXPECT_FALSE(cause_ == Cause::Time && hasLeftAGradedItem() && timesHeard("callUploadingGrade") == 0 &&
                     !hasRefusedAPicture())
            << "the grades were lost";
    }
}

void PaperReferee::checkGrades(const Call& upload) const {
    SCOPED_TRACE(upload.argument(2));
    EXPECT_EQ(upload.argument(0), lesson_.paperId);
    EXPECT_TRUE(timeIsOver_ || pagesSeen_ == lesson_.items.size()) << "the grades were sent before the end";
    rapidjson::Document grades;
    ASSERT_TRUE(!grades.Parse(upload.argument(2).c_str()).HasParseError() && grades.IsArray());

    const auto* grade = grades.Begin();
    int seconds = 0;
    for (std::size_t i = 0; i < lesson_.items.size(); ++i) {
        if (lesson_.items[i].style == kGuideStyle) continue;
        // The grade pointer moves on only for items that are no guide: guide, A, B needs exactly
        // two grades, A's first. The assertion returns before the end could be dereferenced.
        ASSERT_NE(grade, grades.End()) << "no grade for " << lesson_.items[i].id;
        EXPECT_EQ((*grade)["topicId"].GetString(), lesson_.items[i].id);
        EXPECT_FALSE(i >= pagesSeen_ && (*grade)["result"].GetBool()) << "an item that was never shown is right";
        EXPECT_GE((*grade)["time"].GetInt(), 0);
        seconds += (*grade++)["time"].GetInt();
    }
    EXPECT_EQ(grade, grades.End()) << "there are more grades than items";
    EXPECT_LE(seconds, upload.argument<int>(1));
    EXPECT_LE(upload.argument<int>(1), lesson_.paperSeconds);
}

}  // namespace restless
