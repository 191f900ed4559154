#pragma once

#include <vector>

#include "homework/QJ_HWBaseLayer.h"

namespace zorbi {

enum class RolePlayKind { Repeat = 1, SelfRead = 2, MakeSentence = 3 };

/// Opens every role-play: the child taps the speaker to play, and the role-play of that kind takes the chooser's place.
class QJSC_SelectRole final : public QJ_HWBaseLayer {
public:
    static Ref<QJSC_SelectRole> createLayer(const ValueMap& question, float delay, RolePlayKind kind);
    explicit QJSC_SelectRole(RolePlayKind kind) : kind_(kind) {}

private:
    struct Role {
        Ref<Sprite> head;
        Ref<Sprite> halo;
    };

    void initView(const ValueMap& question) override;
    void initHead();
    void addRoles(const ValueList& speakers);
    void onEnter() override { canNextQuestion(true); }
    /// Taps count from the start; all that begins later is the hint.
    void beginQuestion() override;
    float startOffset() const override;
    void onTouch(Vec2 point) override;
    void choose(const Sprite& head);
    void handOver(const Ref<QJ_HWBaseLayer>& rolePlay);

    RolePlayKind kind_;
    ValueMap question_;
    Ref<Layer> content_;
    Ref<Sprite> marker_;
    /// A head's tag is its role number.
    std::vector<Role> roles_;
    bool touchAllowed_ = true;
};

}  // namespace zorbi
