/*
 * Writes homework results and test grades as JSON text for the host, through small helpers that
 * put one key and its value into the object that is open.
 */
#include "interface/Results.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Utf8.h"

namespace zorbi {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// This Writer copies bytes unchecked, so the text is repaired by decoding and encoding it first.
// The size is passed along so that a zero byte inside does not cut the text short.
void writeText(Writer& writer, const char* key, const std::string& text) {
    const std::string wellFormed = engine::utf8::encode(engine::utf8::decode(text));
    writer.Key(key);
    writer.String(wellFormed.data(), static_cast<rapidjson::SizeType>(wellFormed.size()));
}

void writeNumber(Writer& writer, const char* key, int number) {
    writer.Key(key);
    writer.Int(number);
}

}  // namespace

// The paper id comes from the argument, not from the result. Without questions the array is still
// written, as [].
std::string homeworkJson(const HomeWorkResultMap& result, const std::string& paperId, int coins, int stars) {
    rapidjson::StringBuffer json;
    Writer writer(json);
    writer.StartObject();
    writeText(writer, "paperId", paperId);
    writeNumber(writer, "coinCount", coins);
    writeNumber(writer, "starCount", stars);
    writer.Key("question");
    writer.StartArray();
    for (const QuestionRecord& record : result.question) {
        writer.StartObject();
        writeText(writer, "questionId", record.questionId);
        writeText(writer, "consumeTime", std::to_string(record.consumeTime));  // The host wants a string here.
        writeText(writer, "allWrongCount", record.allWrongCount);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    // The writer escapes a zero byte inside a text, so the first raw one is the end of the JSON.
    return json.GetString();
}

// Topic 7, right after 12 seconds, gives [{"topicId":"7","result":true,"time":12}]. Here the time
// is a number, unlike consumeTime above.
GradeUpload gradesJson(const std::vector<TopicResult>& results) {
    rapidjson::StringBuffer json;
    Writer writer(json);
    writer.StartArray();
    for (const TopicResult& topic : results) {
        writer.StartObject();
        writeText(writer, "topicId", topic.topicId);
        writer.Key("result");
        writer.Bool(topic.result);
        writeNumber(writer, "time", topic.time);
        writer.EndObject();
    }
    writer.EndArray();
    return json.GetString();
}

}  // namespace zorbi
