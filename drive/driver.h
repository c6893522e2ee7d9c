// A runtime with simulated back-ends and its own folders, driven the way a user would: load a
// scene, let time pass, press buttons, gaze, type, and read what is shown. Shared by the tests
// and the runner's script mode.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_bundles.h"
#include "platform/config.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/sim/android_device.h"
#include "platform/sim/microphone.h"
#include "platform/sim/personality.h"
#include "platform/sim/speech_scripted.h"
#include "platform/sim/video_backend.h"
#include "platform/sim/vr_device.h"
#include "platform/sim/web_server.h"
#include "platform/ui.h"

namespace drive {

// Where web requests go: the simulated server, or the real network for a configuration that
// names real hosts.
enum class WebBackend { simulated, curl };

struct DriverOptions {
    // Empty: a fresh temporary folder, removed with the driver.
    std::filesystem::path data_folder;
    const engine::SceneRegistry* registry = nullptr;  // the application's scenes when null
    std::uint32_t seed = 1;
    float dt = 1.0f / 64.0f;                          // fixed frame duration
    std::string vr_device;                            // device loaded at start
    std::shared_ptr<const engine::Config> config;
    bool echo_log = false;                            // print log lines to stderr
    WebBackend web = WebBackend::simulated;
    // Frames keep pace with the wall clock, as on a device: replies of a real network take
    // real time, which a run of frames as fast as they compute would outpace.
    bool real_time = false;
    // The bundles the simulated media host serves; empty: the bundled content.
    std::filesystem::path bundle_folder;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    engine::Runtime& rt() { return *rt_; }
    float dt() const { return dt_; }

    // Asks for a single-mode load and runs the frame at whose end it happens.
    void load(std::string_view scene);
    void run_frames(int n);
    void run_for(float seconds);
    // Runs frames until pred() holds or max_seconds pass; returns whether it held.
    bool run_until(const std::function<bool()>& pred, float max_seconds);

    // A user's actions; each returns whether it reached a shown target that accepted it.
    bool press(std::string_view name);
    bool gaze(std::string_view name);
    void gaze_off();
    bool gaze_click();
    bool type(std::string_view field, std::string_view text);   // types and finishes editing
    bool keyboard(std::string_view text);                       // the virtual keyboard types

    // What is shown.
    bool shown(std::string_view name) const;
    // The text of a shown object (its Text, or its InputField); nullopt when there is none.
    std::optional<std::string> text(std::string_view name) const;
    template <class T>
    T* get(std::string_view name) const;
    std::string active_scene() const;

    engine::Settings& settings() { return rt_->settings(); }
    engine::Log& log() { return rt_->log(); }
    std::vector<std::string> errors() const;
    engine::sim::SimVrDevice& vr() { return *vr_; }
    engine::sim::SimAndroid& android() { return *android_; }
    // The simulated web server: its routes and the requests it received. Throws std::logic_error
    // when the driver was made with the real network.
    web::sim::WebServer& web();
    engine::sim::SimMicrophone& mic() { return *mic_; }
    // The simulated personality service. Throws std::logic_error when the driver was made with
    // the real network, which brings the hosted client.
    engine::sim::SimPersonality& personality();
    // The scripted recogniser installed at start (a test may provide another back-end instead).
    engine::sim::ScriptedSpeech& speech() { return *speech_; }
    bundles::AssetBundles& bundles() { return *bundles_; }
    // The simulated video back-end (the length of videos whose content declares none).
    engine::sim::SimVideo& video() { return *video_; }
    const std::filesystem::path& data_folder() const { return data_folder_; }
    const std::filesystem::path& working_directory() const { return working_dir_; }

    // An object named `name` with a component T in the running scenes; `setup` runs before the
    // component wakes, as scene data would.
    template <class T>
    T& load_fixture(std::string name, const std::function<void(T&)>& setup = {});

    // The whole visible state as JSON: active scene, shown objects with their texts, settings.
    std::string dump() const;

private:
    void step();

    std::filesystem::path data_folder_;
    std::filesystem::path working_dir_;
    bool own_folder_ = false;
    float dt_;
    std::optional<std::chrono::steady_clock::time_point> wall_start_;   // set when frames keep real time
    std::unique_ptr<engine::Runtime> rt_;
    std::shared_ptr<engine::sim::SimVrDevice> vr_;
    std::shared_ptr<engine::sim::SimAndroid> android_;
    std::shared_ptr<web::sim::WebServer> web_;
    std::shared_ptr<engine::sim::SimMicrophone> mic_;
    std::shared_ptr<engine::sim::ScriptedSpeech> speech_;
    std::shared_ptr<bundles::AssetBundles> bundles_;
    std::shared_ptr<engine::sim::SimVideo> video_;
    std::shared_ptr<engine::sim::SimPersonality> personality_;
};

template <class T>
T* Driver::get(std::string_view name) const {
    engine::Object* o = rt_->find(name);
    return o ? o->get<T>() : nullptr;
}

template <class T>
T& Driver::load_fixture(std::string name, const std::function<void(T&)>& setup) {
    T* made = nullptr;
    rt_->batch([&] {
        engine::Object& o = rt_->create(std::move(name));
        made = &o.add<T>();
        if (setup) setup(*made);
    });
    return *made;
}

}  // namespace drive
