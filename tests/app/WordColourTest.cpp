/*
 * Hands scoring details as JSON to QJInterface, has PersonalApi colour a label by them, and reads
 * the colours back as one sign for each letter. The details outlive the call that brings them:
 * recordItemWordColor applies the latest ones to the label it gets, until sbc_beginRecord drops
 * them. The order of these calls therefore decides the result.
 */
#include "app/PersonalApi.h"
#include "interface/QJInterface.h"
#include "support/AppStage.h"

namespace zorbi {
namespace {

using WordColour = testing_support::AppStage;

std::string details(const std::string& elements) { return R"({"result":{"details":[)" + elements + "]}}"; }

/// One sign for each letter: red, grey, or "." for the label's own colour. Blanks stay blank.
std::string colours(const Label& label) {
    std::string signs;
    for (std::size_t i = 0; i < label.letterCount(); ++i) {
        const Color color = label.letterColor(i);
        const char sign = color == kRed ? 'r' : '.';
        signs += !label.letterBox(i) ? ' ' : color == Color{96, 96, 96} ? 'g' : sign;
    }
    return signs;
}

TEST_F(WordColour, MisreadWordsTurnRedAndTheOthersGreyWhenTheDetailsFitTheText) {
    const std::string secondMisread = details(R"({"dp_type":0,"char":"I"},{"dp_type":1,"char":"am"},{"dp_type":2})");
    const struct {
        std::string text;
        std::string json;
        std::string expected;
        bool valid = true;
    } cases[] = {
        {"I am Ben", secondMisread, "g rr ggg"},
        {"I’m  am,\nBen ", secondMisread, "ggg  rrr ggg "},
        {"I is Ben", secondMisread, "g gg ggg"},
        {"I am", secondMisread, ". .."},
        {"a b c", details(R"(7,{"dp_type":"1"},{"dp_type":1,"char":5})"), "g g r"},
        {"I am Ben", secondMisread, "r rr rrr", false},
        {"I am", "", ". .."},
        {"I am", R"({"result":)", ". .."},
        {"I am", R"({"result":[]})", ". .."},
        {"I am", "[1,2]", ". .."},
        {"I am", std::string(1'000'000, '['), ". .."},
    };
    for (const auto& each : cases) {
        const auto label = Label::create(each.text, {.size = 40, .color = kBlack});
        QJInterface::transferResultDetail(each.json, each.valid);
        PersonalApi::recordItemWordColor(label);
        EXPECT_EQ(colours(*label), each.expected) << each.text << " with " << each.json.substr(0, 80);
    }
}

TEST_F(WordColour, EachTryCoversTheOneBeforeAndANewRecordingForgetsTheDetails) {
    const auto label = Label::create("a b", {.size = 40});
    const auto judge = [&](bool valid) {
        QJInterface::transferResultDetail(details(R"({},{"dp_type":1})"), valid);
        PersonalApi::recordItemWordColor(label);
        return colours(*label);
    };
    EXPECT_EQ(judge(true), "g r");
    EXPECT_EQ(judge(false), "r r");
    EXPECT_EQ(judge(true), "g r");

    // Two details would fit "c d" as well as "a b", so the dots below can only come from the
    // details being forgotten.
    label->setText("c d");
    QJInterface::sbc_beginRecord();
    PersonalApi::recordItemWordColor(label);
    EXPECT_EQ(colours(*label), ". .");
}

}  // namespace
}  // namespace zorbi
