#pragma once

#include "homework/roleplay/RolePlay.h"

namespace zorbi {

/// The child makes the sentences of the role from prompts, and sees each in full afterwards.
class QJSC_RoleMakeSentence final : public RolePlay,
                                    public LiveRecorder<QJSC_RoleMakeSentence, RecordID::RoleMakeSentence> {
public:
    static Ref<QJSC_RoleMakeSentence> createLayer(const ValueMap& question, float delay);
    QJSC_RoleMakeSentence();

private:
    void passToPlayback() override;
    std::optional<std::string> prompt() const override;
};

}  // namespace zorbi
