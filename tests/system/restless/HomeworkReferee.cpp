/*
 * Works out from the page tree, the sounds and the host calls which item of the lesson is on
 * screen, and keeps a visit for each. `onWatch` moves `item_` forward, and an `item_` equal to the
 * number of items means that the run is through. The calls and the end of a start are then judged
 * against the visits, with stars held between a lower and an upper bound. `saved_` and
 * `savedVisits_` outlive a start, so that a resumed run goes on from the account that matches its
 * resume file.
 */
#include "system/restless/HomeworkReferee.h"

#include <algorithm>

#include "homework/StyleTable.h"
#include "homework/roleplay/QJSC_SelectRole.h"
#include "homework/roleplay/RolePlay.h"
#include "support/HomeworkRun.h"
#include "system/restless/Figures.h"

namespace restless {

using namespace zorbi;

// `lesson_` is declared before `resumeFile_` and so is filled first. The file must take its paper
// id from the member, as the parameter has been moved from by then.
HomeworkReferee::HomeworkReferee(testing_support::SampleStage& stage, Lesson lesson)
    : Referee(stage),
      lesson_(std::move(lesson)),
      resumeFile_(std::get<std::string>(stage.host.answers["getUserId"]), lesson_.paperId) {}

// With `item_` empty, the next page to appear counts as the first of this start. The visits stay
// until that page shows whether the run was resumed.
void HomeworkReferee::onBegin() {
    item_.reset();
    soundsSeen_ = 0;
}

// Keeping the account.

void HomeworkReferee::onWatch(Cause cause) {
    // Taken before any return, so that time spent outside a run is dropped and not charged to an
    // item later.
    const double elapsed = stage().child.now() - std::exchange(lastWatch_, stage().child.now());
    const Scene* scene = Director::get().runningScene();
    const Node* run = scene ? scene->child("RunningScene") : nullptr;
    if (!run || item_ == lesson_.items.size()) return;
    // The time since the last watch belongs to the item known until now, so it is booked before a
    // page change can move `item_`.
    if (item_) visits_[*item_].seconds += elapsed;
    // Leaving the last item brings `item_` to the number of items, and the check above then ends
    // the watching.
    if (scene->child(testing_support::HomeworkRun::resultScreen)) return leaveItem(cause);

    Node* page = nullptr;
    bool nextIsYellow = false;
    // During a change of pages the old layer can still be among the children, so those already
    // left are passed over. If several remain, the last one counts.
    for (const Ref<Node>& node : run->children()) {
        if (const auto* layer = dynamic_cast<QJ_HWBaseLayer*>(node.get()); layer && !layer->hasBeenLeft()) page = node;
        if (const auto* sprite = dynamic_cast<Sprite*>(node.get())) {
            nextIsYellow |= sprite->frame().name.ends_with("nextYellow.png");
        }
    }
    if (page && page != page_.get()) {
        pageAppeared(*page, run->child("progress")->width(), cause);
        page_ = page;
    }
    if (!item_) return;
    // Comes after the page change, so a yellow Next is credited to the item that is now on screen.
    if (nextIsYellow) finishItem();
    // `soundsSeen_` keeps its place between watches, so each star sound is counted once.
    for (; soundsSeen_ < stage().sounds.size(); ++soundsSeen_) {
        const auto& sound = stage().sounds[soundsSeen_];
        if (sound.kind == audio::Event::Kind::PlayEffect && sound.name.ends_with("starfly.mp3")) {
            ++visits_[*item_].starsFlown;
        }
    }
}

// Decides what a new page means: the first page of a start, a role-play inside the current item,
// the same item played again, or the next item. The bar's width is stored in every case, since the
// next page is compared with it.
void HomeworkReferee::pageAppeared(const Node& page, float progress, Cause cause) {
    const bool barMoved = std::exchange(progress_, progress) != progress;
    if (!item_) {
        // Starting again removes the file.
        if (!files::exists(resumeFile_.path())) saved_.reset();
        // A resumed run takes back the visits saved with the file, while a fresh one gets an empty
        // visit for each item.
        visits_ = saved_ ? savedVisits_ : std::vector<Visit>(lesson_.items.size());
        if (saved_) ++figures.counts["resumed runs"];
        return enterItem(saved_ ? static_cast<std::size_t>(saved_->item) : 0);
    }
    if (dynamic_cast<const RolePlay*>(&page)) {
        ++visits_[*item_].rolesPlayed;
        return;
    }
    // Choosing a role again after a play is a replay if the bar stood still. If the bar moved, the
    // same kind of page opens the next item, so two role-plays in a row are told apart.
    const bool playsAgain = dynamic_cast<const QJSC_SelectRole*>(&page) && visits_[*item_].rolesPlayed > 0 && !barMoved;
    if (playsAgain) return;
    leaveItem(cause);
    enterItem(*item_);
}

void HomeworkReferee::enterItem(std::size_t item) {
    item_ = item;
    ++figures.styles[lesson_.items.at(item).style].reached;
    pageChanged();
}

// A page that goes on through time alone counts as finished, while one left by another cause is
// finished only if its Next had turned yellow. The index may end one past the last item.
void HomeworkReferee::leaveItem(Cause cause) {
    EXPECT_FALSE(isSurelyRecording()) << "the page was left in the middle of its recording";
    if (cause == Cause::Time) finishItem();
    ++item_.value();
}

void HomeworkReferee::finishItem() {
    // Next stays yellow over many watches, and the exchange lets just the first of them add to the
    // figures.
    if (!std::exchange(visits_[*item_].finished, true)) ++figures.styles[lesson_.items[*item_].style].finished;
}

// Judging.

void HomeworkReferee::onCall(const Call& call) {
    if (call.method == "sendMSG_SBC_startRecord") {
        // `value` and `at` throw if a recording starts before the first page or after the last
        // item.
        ++visits_.at(item_.value()).recordings;
        const std::string reference = stage().host.last("sendMSG_InitRecordText").argument();
        EXPECT_TRUE(lesson_.items[*item_].mentions(reference)) << "scored against another item's text: " << reference;
    } else if (call.method == "callClickBack") {
        EXPECT_EQ(timesHeard(call.method), 1) << "the host was called back twice";
    } else if (call.method == "sendMSG_XIULIAN_Share") {
        ++figures.counts["shares"];
    } else if (call.method == "uploadMivraData") {
        SCOPED_TRACE(call.argument());
        ++figures.counts["results sent"];
        EXPECT_EQ(timesHeard(call.method), 1) << "the result was sent twice";
        // An assertion, not an expectation: it returns at once, so the checks below can rely on
        // `item_` being set and covering the whole lesson.
        ASSERT_EQ(item_, lesson_.items.size()) << "the result was sent before the end";
        const auto upload = testing_support::Upload::parse(call.argument());
        EXPECT_EQ(upload.paperId, lesson_.paperId);
        EXPECT_EQ(upload.coins, upload.stars);
        checkRecords(upload.records);
        checkStars(upload.stars, lesson_.items.size());

        // A role-play can be played again for further stars, so lessons with one are exempt from
        // the session's total. `checkStars` still bounds them by the number of plays.
        const auto isRolePlay = [](const Lesson::Item& item) { return item.style.starts_with("Role"); };
        EXPECT_TRUE(upload.stars <= stage().session.getAllStarCount() || std::ranges::any_of(lesson_.items, isRolePlay))
            << "more stars were earned than were possible";
    }
}

void HomeworkReferee::onEnd() {
    std::vector<std::string> ids;
    for (const Lesson::Item& item : lesson_.items) ids.push_back(item.id);
    const std::optional<ResumePoint> point = resumeFile_.read(ids);
    // Asks for one switch back if there was any switch on: after three of the first kind one is
    // enough, and after none nothing is required.
    EXPECT_GE(timesHeard("sendMSG_setTemporarySavePathFalse"),
              std::min(timesHeard("sendMSG_setTemporarySavePathTrue"), 1))
        << "the host goes on recording into its temporary place";
    ASSERT_EQ(point.has_value(), files::exists(resumeFile_.path())) << "the resume file cannot be read";
    // An unchanged file still goes with the account saved earlier, so that must not be
    // overwritten. If the file is gone, `saved_` becomes empty here.
    if (std::exchange(saved_, point) == point || !point) return;

    SCOPED_TRACE("in the resume file");
    ASSERT_EQ(item_, static_cast<std::size_t>(point->item));
    checkRecords(point->answered);
    // The current item is left out of the stars, although `checkRecords` does allow it a record.
    checkStars(point->starsEarned, *item_);
    savedVisits_ = visits_;
    savedVisits_[*item_].starsFlown = 0;  // The item will be played again from its beginning.
}

// Walks lesson and records side by side, so the records must follow the lesson's order. With items
// A, B, C and records A, C, item B passes if it was not finished. A second record for A matches
// nothing later and is still there at the end, which fails.
void HomeworkReferee::checkRecords(const std::vector<QuestionRecord>& records) const {
    auto record = records.begin();
    for (std::size_t i = 0; i <= *item_ && i < lesson_.items.size(); ++i) {
        const Lesson::Item& item = lesson_.items[i];
        if (item.style == style::kLead) continue;
        SCOPED_TRACE(item.id);
        if (record == records.end() || record->questionId != item.id) {
            EXPECT_FALSE(visits_[i].finished) << "a finished item has no record";
            continue;
        }
        EXPECT_LE(record->consumeTime, visits_[i].seconds + 0.5) << "the record is longer than the item was shown";
        EXPECT_THAT(record->allWrongCount, testing::MatchesRegex("([0-9]+(,[0-9]+)*)?"));
        // At most one count for each line: three lines allow two commas, and an item without lines
        // allows none.
        EXPECT_LT(std::ranges::count(record->allWrongCount, ','), std::max(item.lines, 1));
        ++record;
    }
    EXPECT_TRUE(record == records.end()) << record->questionId << " was not on screen then, or is recorded twice";
}

// An upper bound, not the exact number. A role-play of 4 lines, played twice with 7 recordings,
// gives min(7, 4 * 2) + 2 = 9. A dialogue without plays uses 1 as the factor and adds nothing.
int HomeworkReferee::mostStars(std::size_t item) const {
    const Visit& visit = visits_[item];
    const int lines = lesson_.items[item].lines;
    if (lesson_.items[item].style == style::kLead) return 0;
    if (lines == 0 || lesson_.items[item].style == "Listening") return visit.finished ? 1 : 0;
    // One for each line spoken, and in a role-play one for the playback screen, each time that it is played.
    return std::min(visit.recordings, lines * std::max(visit.rolesPlayed, 1)) + visit.rolesPlayed;
}

// Stars seen flying are the least that must be counted, and `mostStars` gives the ceiling.
// `itemsDone` must not exceed the number of visits.
void HomeworkReferee::checkStars(int stars, std::size_t itemsDone) const {
    int least = 0;
    int most = 0;
    for (std::size_t i = 0; i < itemsDone; ++i) {
        least += visits_[i].starsFlown;
        most += mostStars(i);
    }
    EXPECT_GE(stars, least) << "a star flew into the jar and was not counted";
    EXPECT_LE(stars, most) << "there are more stars than the items give";
}

}  // namespace restless
