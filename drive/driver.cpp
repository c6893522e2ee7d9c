#include "drive/driver.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/real/curl_transport.h"
#include "platform/real/poppler_pdf.h"
#include "platform/real/personality_client.h"
#include "platform/sim/asset_bundles_media_host.h"
#include "scenes/registry.h"

namespace drive {
namespace {

std::filesystem::path make_temp_folder() {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / ("rostrava-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) return p;
    }
}

}  // namespace

Driver::Driver(DriverOptions options) : dt_(options.dt) {
    if (options.real_time) wall_start_ = std::chrono::steady_clock::now();
    if (options.data_folder.empty()) {
        const auto root = make_temp_folder();
        own_folder_ = true;
        data_folder_ = root / "data";
        working_dir_ = root / "device";
    } else {
        data_folder_ = options.data_folder / "data";
        working_dir_ = options.data_folder / "device";
    }
    std::filesystem::create_directories(working_dir_);
    rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        data_folder_, options.registry ? options.registry : &scenes::registry(), options.seed, options.config});
    if (options.echo_log)
        rt_->log().set_echo([](const engine::LogEntry& e) {
            const char* level = e.level == engine::LogLevel::error ? "error" : e.level == engine::LogLevel::warning ? "warning" : "info";
            std::cerr << "[" << level << "] " << e.text << "\n";
        });
    vr_ = engine::sim::install_vr_device(*rt_, options.vr_device);
    android_ = engine::sim::install_android(*rt_, working_dir_);
    if (options.web == WebBackend::curl)
        web::real::install_curl_transport(*rt_);
    else
        web_ = web::sim::install_web_server(*rt_);
    mic_ = engine::sim::install_microphone(*rt_);
    speech_ = engine::sim::install_scripted_speech(*rt_);
    // The bundle cache lies beside the app data folder, as the engine keeps it apart from the app's files.
    bundles_ = bundles::AssetBundles::install(*rt_, data_folder_.parent_path() / "bundle_cache");
    if (web_)
        bundles::sim::serve_bundles(*web_, rt_->config(),
                                    options.bundle_folder.empty() ? std::filesystem::path(ROSTRAVA_CONTENT_DIR) / "bundles" : options.bundle_folder);
    video_ = engine::sim::install_video(*rt_);
    engine::real::install_poppler_pdf(*rt_);
    if (options.web == WebBackend::curl)
        engine::real::install_cloud_personality(*rt_);
    else
        personality_ = engine::sim::install_sim_personality(*rt_);
    // The connectivity check of the speech rooms must pass on a machine without a network.
    if (web_) web_->on_get(rt_->config().connectivity_test_url, web::sim::Response::text("ok"));
}

Driver::~Driver() {
    rt_.reset();
    if (own_folder_) {
        std::error_code ec;
        std::filesystem::remove_all(data_folder_.parent_path(), ec);
    }
}

web::sim::WebServer& Driver::web() {
    if (!web_) throw std::logic_error("this driver sends web requests to the real network, not the simulated server");
    return *web_;
}

engine::sim::SimPersonality& Driver::personality() {
    if (!personality_) throw std::logic_error("this driver talks to the hosted personality service, not the simulated one");
    return *personality_;
}

void Driver::load(std::string_view scene) {
    rt_->scenes().load(scene);
    run_frames(1);
}

void Driver::step() {
    rt_->frame(dt_);
    if (wall_start_)
        std::this_thread::sleep_until(*wall_start_ + std::chrono::duration<double>(rt_->time().exact_time));
}

void Driver::run_frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void Driver::run_for(float seconds) {
    const double end = rt_->time().exact_time + seconds - 1e-6;
    while (rt_->time().exact_time < end) step();
}

bool Driver::run_until(const std::function<bool()>& pred, float max_seconds) {
    const double end = rt_->time().exact_time + max_seconds;
    while (!pred()) {
        if (rt_->time().exact_time >= end) return false;
        step();
    }
    return true;
}

bool Driver::press(std::string_view name) {
    auto* b = get<engine::Button>(name);
    return b && b->click();
}

bool Driver::gaze(std::string_view name) {
    engine::Object* o = rt_->find(name);
    if (!o) return false;
    rt_->gaze(o);
    return true;
}

void Driver::gaze_off() { rt_->gaze(nullptr); }

bool Driver::gaze_click() {
    if (!rt_->gazed()) return false;
    rt_->gaze_click();
    return true;
}

bool Driver::type(std::string_view field, std::string_view text) {
    auto* f = get<engine::InputField>(field);
    if (!f || !f->active_and_enabled() || !f->interactable) return false;
    f->submit(std::string(text));
    return true;
}

bool Driver::keyboard(std::string_view text) {
    auto* k = rt_->find_component<engine::VirtualKeyboard>();
    if (!k || !k->target) return false;
    k->type(text);
    return true;
}

bool Driver::shown(std::string_view name) const { return rt_->find(name) != nullptr; }

std::optional<std::string> Driver::text(std::string_view name) const {
    engine::Object* o = rt_->find(name);
    if (!o) return std::nullopt;
    if (auto* t = o->get<engine::Text>()) return t->text();
    if (auto* f = o->get<engine::InputField>()) return f->text();
    return std::nullopt;
}

std::string Driver::active_scene() const { return rt_->scenes().active_name(); }

std::vector<std::string> Driver::errors() const { return rt_->log().errors(); }

std::string Driver::dump() const {
    using nlohmann::json;
    json shown_objects = json::array();
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
        if (!o.shown()) return;
        json entry{{"name", o.name()}};
        if (auto* t = o.get<engine::Text>()) entry["text"] = t->text();
        else if (auto* f = o.get<engine::InputField>()) entry["text"] = f->text();
        shown_objects.push_back(entry);
        for (const engine::Object* c : o.children()) walk(*c);
    };
    for (const engine::Object* r : rt_->roots()) walk(*r);
    json settings = json::object();
    for (const auto& [key, v] : rt_->settings().values())
        std::visit([&](const auto& x) { settings[key] = x; }, v);
    return json{{"scene", rt_->scenes().active_name()}, {"shown", shown_objects}, {"settings", settings}}.dump(1);
}

}  // namespace drive
