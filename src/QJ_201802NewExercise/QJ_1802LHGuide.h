#pragma once

#include "QJ_201802NewExercise/QJ_1802LHBaseClass.h"

namespace zorbi {

/// Introduces a section and passes on by itself. It has no grade and takes none of the paper's time.
class QJ_1802LHGuide final : public QJ_1802LHBaseClass {
public:
    static Ref<QJ_1802LHGuide> create();

private:
    void setUp(const ValueMap& keys) override;
    /// Reads the entry and shows its texts.
    void getInfo(const ValueMap& keys);
    void onEnterFinished() override;
    void addHeading(const std::string& text, float size, Color color, float y);

    std::string audioPath_;
    std::string theme_;
};

}  // namespace zorbi
