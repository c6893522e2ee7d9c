// Videos fetched once and kept in the folder "Data" of the app data folder under the last part
// of their address; later visits load the kept copy without a transfer.
//
//   video::KeptVideo keep(config().media_host + "/app_media/theatre_video3.mp4");
//   co_await keep.fetch_and_load(*this, scrMedia2);          // inside a step routine
//   if (keep.outcome() == video::KeepOutcome::written) ...   // a new copy was kept
//
// The transfer is written to a temporary file beside the copy and renamed only once it is
// complete, so a failed or interrupted transfer never leaves a partial copy that a later visit
// would play.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/video.h"

namespace video {

// The kept copy's file name: the address's last part after its last "/", without a query or
// fragment. nullopt when that names no file ("", "." or "..").
std::optional<std::string> kept_name(std::string_view address);

// The folder the copies are kept in.
std::filesystem::path kept_folder(const engine::Runtime& rt);

enum class KeepOutcome {
    pending,   // not run yet, or still running
    found,     // the kept copy was there and is loaded
    written,   // the video was transferred, kept and loaded
    refused,   // the address names no file to keep under; nothing loaded
    failed,    // the transfer or the write failed (logged); nothing loaded, nothing kept
};

class KeptVideo {
public:
    // The address is trimmed of surrounding white space.
    explicit KeptVideo(std::string address);

    // The step routine: loads the kept copy into `player`, or transfers the video, keeps it and
    // loads the copy. `on_progress`, when given, runs in every frame of the transfer with its
    // progress (0 to 1), and once with 1 when the copy is found. Await it to wait for its end.
    engine::Routine fetch_and_load(engine::Component& owner, engine::Ref<engine::VideoPlayer> player,
                                   std::function<void(float)> on_progress = {});

    const std::string& address() const { return state_->address; }
    KeepOutcome outcome() const { return state_->outcome; }
    // Whether a copy is loaded into the player (found or written).
    bool loaded() const { return outcome() == KeepOutcome::found || outcome() == KeepOutcome::written; }
    // The transfer's progress, 0 to 1; 1 once a copy is loaded.
    float progress() const { return state_->progress; }

    // Shared with the running routine, so that it outlives whichever of the two ends first.
    struct State {
        std::string address;
        KeepOutcome outcome = KeepOutcome::pending;
        float progress = 0;
    };

private:
    std::shared_ptr<State> state_;
};

}  // namespace video
