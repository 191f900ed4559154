/*
 * Starts clips on either channel and turns the host's reported length into waiting time. playClips
 * chains an optional call, a PlayAndWait and a pause for each path, and PlayAndWait asks for the
 * length only when its clip starts.
 */
#include "shared/Clips.h"

#include <cmath>
#include <memory>

#include "interface/QJInterface.h"

namespace zorbi {
namespace {

/// Plays a clip and waits for its length, which is known only once its turn has come.
class PlayAndWait final : public Action {
public:
    PlayAndWait(std::string path, Channel channel) : path_(std::move(path)), channel_(channel) {}

    // Forgets the old wait, so that the clip plays again when the action is restarted.
    void start(Node& /*node*/) override { wait_.reset(); }

    std::optional<double> advance(ActionContext& context, double seconds) override {
        // The first call starts the clip; later ones only let the wait run on.
        if (!wait_) {
            wait_ = act::delay(playClip(path_, channel_));
            wait_->start(context.node());
        }
        return wait_->advance(context, seconds);
    }

private:
    std::string path_;
    Channel channel_;
    ActionPtr wait_;
};

}  // namespace

float clipLength(const std::string& path) {
    const float length = QJInterface::getAudioDuration(path);
    // A length of 0 lets a sequence go straight on instead of hanging on an endless or invalid
    // wait.
    return std::isfinite(length) && length > 0 ? length : 0;
}

float totalClipLength(const std::vector<std::string>& paths) {
    float total = 0;
    for (const std::string& path : paths) total += clipLength(path);
    return total;
}

void startClip(const std::string& path, Channel channel) {
    if (channel == Channel::Music) {
        audio::playMusic(path);
    } else {
        audio::playEffect(path);
    }
}

float playClip(const std::string& path, Channel channel) {
    startClip(path, channel);
    return clipLength(path);
}

ActionPtr playClips(std::vector<std::string> paths, const ClipOptions& options) {
    std::vector<ActionPtr> steps;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // The callback is copied into the step, because the options may be gone when the action
        // runs.
        if (options.onClip) steps.push_back(act::call([onClip = options.onClip, index] { onClip(index); }));
        steps.push_back(std::make_unique<PlayAndWait>(std::move(paths[index]), options.channel));
        steps.push_back(act::delay(options.pause));
    }
    return act::sequence(std::move(steps));
}

}  // namespace zorbi
