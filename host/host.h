// A runtime with its back-ends chosen: simulated or real web, the simulated microphone fed from a
// WAV file or a signal, the scripted, offline or cloud recogniser, the content and data folders,
// and frames that run as fast as they compute or keep pace with the wall clock. The runner and
// the tests start the application through it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/asset_bundles.h"
#include "platform/config.h"
#include "platform/scene.h"
#include "platform/sim/android_device.h"
#include "platform/sim/microphone.h"
#include "platform/sim/personality.h"
#include "platform/sim/room_hub.h"
#include "platform/sim/speech_scripted.h"
#include "platform/sim/video_backend.h"
#include "platform/sim/vr_device.h"
#include "platform/sim/web_server.h"

namespace host {

// Where web requests go: the simulated server in process, or the real network.
enum class Web { simulated, curl };

enum class Recognizer { scripted, offline, cloud };

// Fixed frames one after the other, or each frame held back until the wall clock reaches its
// game time: replies of a real network take real time, which a run as fast as it computes would
// outpace.
enum class Pacing { computed, wall_clock };

struct Options {
    // Empty: a fresh temporary folder, removed with the host.
    std::filesystem::path data_folder;
    const engine::SceneRegistry* registry = nullptr;  // the application's scenes when null
    std::uint32_t seed = 1;
    float dt = 1.0f / 64.0f;                          // fixed frame duration
    std::string vr_device;                            // device loaded at start
    std::shared_ptr<const engine::Config> config;
    Web web = Web::simulated;
    Pacing pacing = Pacing::computed;
    // The bundles the simulated media host serves; empty: those of the content folder.
    std::filesystem::path bundle_folder;
    // Empty: the content installed beside the running executable.
    std::filesystem::path content_folder;
    Recognizer recognizer = Recognizer::scripted;
    // What the simulated microphone hears from the start; empty: silence until it is fed.
    std::filesystem::path microphone_wav;
    // The simulated room service that this host's client reaches (several hosts may share
    // one); null: a hub of its own. The configuration's room_service_url, when set, wins.
    std::shared_ptr<rooms::sim::RoomHub> room_hub;
};

// A back-end or folder the options ask for that cannot be had; the text is one line for the user.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The content of an installation: `share/rostrava` beside the `bin` folder that holds the running
// executable. Throws StartError when it is not there.
std::filesystem::path installed_content_folder();

class Host {
public:
    explicit Host(Options options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    engine::Runtime& runtime() { return *rt_; }
    float dt() const { return dt_; }
    // One frame of dt, held back to the wall clock when the pacing asks for it.
    void frame();

    engine::sim::SimVrDevice& vr() { return *vr_; }
    engine::sim::SimAndroid& android() { return *android_; }
    engine::sim::SimMicrophone& microphone() { return *mic_; }
    bundles::AssetBundles& bundles() { return *bundles_; }
    engine::sim::SimVideo& video() { return *video_; }
    // The simulated back-ends that a real one may replace: null when it did.
    web::sim::WebServer* web_server() { return web_.get(); }
    engine::sim::SimPersonality* personality() { return personality_.get(); }
    engine::sim::ScriptedSpeech* scripted_speech() { return speech_.get(); }
    // The simulated room service: null when the client reaches a real one.
    rooms::sim::RoomHub* room_hub() { return room_hub_.get(); }

    const std::filesystem::path& data_folder() const { return data_folder_; }
    const std::filesystem::path& working_directory() const { return working_dir_; }

private:
    void install_web_transport(Web web);
    void install_real_recognizer(Recognizer r);
    void install_room_client(std::shared_ptr<rooms::sim::RoomHub> hub);
    static std::filesystem::path bundle_folder(const Options& o);
    static std::filesystem::path content_folder(const Options& o);
    // The built-in resources of the content folder, after the part types they may name.
    void install_resources(const Options& o);

    std::filesystem::path data_folder_;
    std::filesystem::path working_dir_;
    bool own_folder_ = false;
    float dt_;
    std::optional<std::chrono::steady_clock::time_point> wall_start_;
    std::unique_ptr<engine::Runtime> rt_;
    std::shared_ptr<engine::sim::SimVrDevice> vr_;
    std::shared_ptr<engine::sim::SimAndroid> android_;
    std::shared_ptr<web::sim::WebServer> web_;
    std::shared_ptr<engine::sim::SimMicrophone> mic_;
    std::shared_ptr<engine::sim::ScriptedSpeech> speech_;
    std::shared_ptr<bundles::AssetBundles> bundles_;
    std::shared_ptr<engine::sim::SimVideo> video_;
    std::shared_ptr<engine::sim::SimPersonality> personality_;
    std::shared_ptr<rooms::sim::RoomHub> room_hub_;
};

}  // namespace host
