/*
 * Lets the child pick a speaker and then puts the role-play in its own place. initView gathers the
 * title, heads and picture in one content layer, and beginQuestion pulses the halos as a hint. The
 * first tap on a head stores its role number, creates the page for the requested kind and hands
 * over to it, sliding the content away before the chooser removes itself.
 */
#include "homework/roleplay/QJSC_SelectRole.h"

#include <memory>

#include "homework/Halo.h"
#include "homework/HeadSlots.h"
#include "homework/ItemFiles.h"
#include "homework/NamedHead.h"
#include "homework/PageSlide.h"
#include "homework/RunControl.h"
#include "homework/roleplay/QJSC_RoleMakeSentence.h"
#include "homework/roleplay/QJSC_RoleRepeat.h"
#include "homework/roleplay/QJSC_RoleSelfRead.h"
#include "shared/FileNames.h"

namespace zorbi {
namespace {

constexpr const char* kTitle = "请选择要扮演的角色！";
constexpr const char* kMarker = "gamePublic/image/circleClick.png";

constexpr float kHintDelay = 5.2F;
/// The marked head stays in view for a moment.
constexpr float kPauseBeforeSlide = 0.2F;
constexpr float kLowerRowOfFour = 30;

Ref<QJ_HWBaseLayer> createRolePlay(RolePlayKind kind, const ValueMap& question) {
    switch (kind) {
        case RolePlayKind::SelfRead:
            return QJSC_RoleSelfRead::createLayer(question, PageSlide::kTime);
        case RolePlayKind::MakeSentence:
            return QJSC_RoleMakeSentence::createLayer(question, PageSlide::kTime);
        // Repeat comes here, and so would a number outside the enum.
        default:
            return QJSC_RoleRepeat::createLayer(question, PageSlide::kTime);
    }
}

}  // namespace

Ref<QJSC_SelectRole> QJSC_SelectRole::createLayer(const ValueMap& question, float delay, RolePlayKind kind) {
    return createPage<QJSC_SelectRole>({"QJSC_SelectRole.cpp", "init"}, "initHead() error!", question, delay, kind);
}

void QJSC_SelectRole::initView(const ValueMap& question) {
    // Kept because the role-play is created from the same question later, when a head is tapped.
    question_ = question;
    content_ = add(Layer::create());
    marker_ = content_->add(Sprite::orEmpty(kMarker), {.visible = false});
    initHead();
}

void QJSC_SelectRole::initHead() {
    const TextStyle titleStyle{.font = res::kSystemFont, .size = 50, .color = kTextGrey, .align = Align::Centre};
    content_->add(Label::create(kTitle, titleStyle), {.at = percent(50, 50) + Vec2{0, 100}, .z = 2});
    addRoles(question_.at("head").asList());
    // The picture is hung after this, so the fitting does not touch it.
    fitChildren(*content_);

    // Only the first part's picture is shown; without parts the page has none.
    if (const ValueList& parts = question_.at("content").asList(); !parts.empty()) {
        const std::string file = lessonPath(parts.front().at("contentimage"));
        hangPicture(*content_, Sprite::orEmpty(file), -1);
    }
}

void QJSC_SelectRole::addRoles(const ValueList& speakers) {
    const HeadRows rows = speakers.size() == 4 ? HeadRows{.lower = kLowerRowOfFour} : HeadRows{};
    for (const Vec2 place : headSlots(speakers.size(), rows)) {
        // The number of heads added so far serves as the index of the next speaker.
        const Value& speaker = speakers.at(roles_.size());
        const Ref<Sprite> head = addNamedHead(
            *content_, {.picture = speaker.at("image").asString(), .name = speaker.at("text").asString()}, place);
        const auto halo = head->add(Sprite::orEmpty(res::kHalo), {.at = head->centre(), .z = -1, .visible = false});
        roles_.push_back({head, halo});
        // Set after the push, so numbers start at 1: the second speaker is read from index 1 and
        // gets tag 2. RolePlay::headOf takes the 1 off again.
        head->setTag(static_cast<int>(roles_.size()));
    }
}

float QJSC_SelectRole::startOffset() const { return kHintDelay; }

void QJSC_SelectRole::beginQuestion() {
    for (const Role& role : roles_) pulseHalo(*role.halo, 0.8F, 1);
}

void QJSC_SelectRole::onTouch(Vec2 point) {
    if (!touchAllowed_) return;
    for (const Role& role : roles_) {
        if (role.head->boundingBox().contains(point)) return choose(*role.head);
    }
}

void QJSC_SelectRole::choose(const Sprite& head) {
    // Nothing sets this back, so one chooser makes one choice.
    touchAllowed_ = false;
    stopActions();
    for (const Role& role : roles_) putOutHalo(*role.halo);
    marker_->setPosition(head.position());
    marker_->setVisible(true);
    // Has to precede the creation of the role-play, whose initView reads the selected head.
    rememberSelectedHead(head.tag());

    if (const Ref<QJ_HWBaseLayer> rolePlay = createRolePlay(kind_, question_)) {
        handOver(rolePlay);
    } else {
        showErrorAndLeave();
    }
}

void QJSC_SelectRole::handOver(const Ref<QJ_HWBaseLayer>& rolePlay) {
    canNextQuestion(false);
    auto slide = std::make_unique<PageSlide>(*rolePlay, std::vector<Ref<Node>>{content_});
    // The new page takes over the chooser's depth and tag, and the name for pages.
    parent()->add(rolePlay, {.z = z(), .tag = tag(), .name = RunControl::kPageName});
    // The sequence runs on the chooser, which must therefore stay until the slide is over. Removal
    // comes last because it may destroy this object.
    run(act::sequence(act::delay(kPauseBeforeSlide), std::move(slide), [this] {
        canNextQuestion(true);
        removeFromParent();
    }));
}

}  // namespace zorbi
