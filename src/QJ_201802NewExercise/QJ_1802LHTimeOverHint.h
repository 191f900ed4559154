#pragma once

#include "QJ_201802NewExercise/PopUp.h"

namespace zorbi {

/// Tells the child that the time is up. It is never closed.
class QJ_1802LHTimeOverHint final : public PopUp {
public:
    static constexpr const char* kNodeName = "timeOverHint";

    static Ref<QJ_1802LHTimeOverHint> create() { return make<QJ_1802LHTimeOverHint>(); }
    QJ_1802LHTimeOverHint() : PopUp(kNodeName, "hint2.png", "啊哦，时间到了呦！") {
        addFootLabel("稍后上传成绩...", 50);
    }

    /// Calls back once the notice has been seen.
    void open(std::function<void()> seen) {
        show();
        after(kFadeInTime + 0.3F, std::move(seen));
    }
};

}  // namespace zorbi
