// A host's runtime driven the way a user would: load a scene, let time pass, press buttons, gaze,
// type, and read what is shown. Shared by the tests and the runner's scripts.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "platform/asset_bundles.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace drive {

class Driver {
public:
    // A host of its own, made from `options`.
    explicit Driver(host::Options options = {});
    // Drives a host that someone else made and keeps.
    explicit Driver(host::Host& h);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    host::Host& host() { return *host_; }
    engine::Runtime& rt() const { return host_->runtime(); }
    float dt() const { return host_->dt(); }

    // Asks for a single-mode load and runs the frame at whose end it happens.
    void load(std::string_view scene);
    void run_frames(int n);
    void run_for(float seconds);
    // Runs frames until pred() holds or max_seconds pass; returns whether it held.
    bool run_until(const std::function<bool()>& pred, float max_seconds);

    // A user's actions; each returns whether it reached a shown target that accepted it. A
    // pressed toggle flips.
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

    engine::Settings& settings() { return rt().settings(); }
    engine::Log& log() { return rt().log(); }
    std::vector<std::string> errors() const;
    engine::sim::SimVrDevice& vr() { return host_->vr(); }
    engine::sim::SimAndroid& android() { return host_->android(); }
    // The simulated web server: its routes and the requests it received. Throws std::logic_error
    // when the host was made with the real network.
    web::sim::WebServer& web();
    engine::sim::SimMicrophone& mic() { return host_->microphone(); }
    // The simulated personality service. Throws std::logic_error when the host was made with
    // the real network, which brings the hosted client.
    engine::sim::SimPersonality& personality();
    // The scripted recogniser. Throws std::logic_error when the host listens with another one
    // (a test may also install another back-end over it).
    engine::sim::ScriptedSpeech& speech();
    bundles::AssetBundles& bundles() { return host_->bundles(); }
    // The simulated video back-end (the length of videos whose content declares none).
    engine::sim::SimVideo& video() { return host_->video(); }
    const std::filesystem::path& data_folder() const { return host_->data_folder(); }
    const std::filesystem::path& working_directory() const { return host_->working_directory(); }

    // An object named `name` with a component T in the running scenes; `setup` runs before the
    // component wakes, as scene data would.
    template <class T>
    T& load_fixture(std::string name, const std::function<void(T&)>& setup = {});

    // The whole visible state as JSON: active scene, shown objects with their texts, settings.
    std::string dump() const;

private:
    std::unique_ptr<host::Host> own_;
    host::Host* host_;
};

template <class T>
T* Driver::get(std::string_view name) const {
    engine::Object* o = host_->runtime().find(name);
    return o ? o->get<T>() : nullptr;
}

template <class T>
T& Driver::load_fixture(std::string name, const std::function<void(T&)>& setup) {
    T* made = nullptr;
    rt().batch([&] {
        engine::Object& o = rt().create(std::move(name));
        made = &o.add<T>();
        if (setup) setup(*made);
    });
    return *made;
}

}  // namespace drive
