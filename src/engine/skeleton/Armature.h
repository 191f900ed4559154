#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A character whose pictures hang on bones and play named movements. Each bone is a node named after it, and the
/// armature's opacity reaches them all.
class Armature : public Node {
public:
    using CompletionHandler = std::function<void(const std::string& movement)>;

    /// Null when the file cannot be read. The sheet with the bones' frames must have been added.
    [[nodiscard]] static Ref<Armature> create(const std::string& file);
    explicit Armature(Skeleton skeleton);

    /// Starts the movement from its beginning, in place of the one that plays. An unknown name changes nothing.
    void play(const std::string& name);
    /// The movement that was started last.
    const std::string& movement() const { return movement_; }
    /// Hears of each movement that reaches its end, which a looping one never does. It may start the next.
    void setOnComplete(CompletionHandler handler) { onComplete_ = std::move(handler); }

private:
    void advance(float seconds);
    void strikePose();

    Skeleton skeleton_;
    std::vector<Ref<Node>> bones_;
    CompletionHandler onComplete_;
    std::string movement_;
    float time_ = 0;
};

}  // namespace engine
