/*
 * Turns what a user does into calls on a host's runtime and reads back what the user would see.
 * Actions look their target up by name and return false when it is missing or refuses. They run no
 * frame themselves, so a caller follows them with run_frames, run_for or run_until to let the
 * program react. The work goes through host_, whether the driver owns that host or borrows it.
 * dump gathers the visible state in one walk of the object tree.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/animation.h"
#include "platform/pdf_viewer.h"

namespace drive {

// This relies on own_ being declared before host_: members are initialised in declaration order,
// so own_ already holds the host when its pointer is copied.
Driver::Driver(host::Options options) : own_(std::make_unique<host::Host>(std::move(options))), host_(own_.get()) {}

// own_ stays null here, so the caller's host must outlive the driver.
Driver::Driver(host::Host& h) : host_(&h) {}

web::sim::WebServer& Driver::web() {
    // A host without the simulated server gives null here; throwing names the wrong set-up instead
    // of dereferencing it.
    if (!host_->web_server()) throw std::logic_error("this host sends web requests to the real network, not the simulated server");
    return *host_->web_server();
}

engine::sim::SimPersonality& Driver::personality() {
    if (!host_->personality()) throw std::logic_error("this host talks to the hosted personality service, not the simulated one");
    return *host_->personality();
}

engine::sim::ScriptedSpeech& Driver::speech() {
    if (!host_->scripted_speech()) throw std::logic_error("this host listens with another recogniser, not the scripted one");
    return *host_->scripted_speech();
}

void Driver::load(std::string_view scene) {
    rt().scenes().load(scene);
    run_frames(1);
}

void Driver::run_frames(int n) {
    for (int i = 0; i < n; ++i) host_->frame();
}

void Driver::run_for(float seconds) {
    // The microsecond absorbs rounding in the summed frame times. Ten frames of 0.1 s from zero
    // add up to just under 1.0, and without the slack a wait of 1 s would run an eleventh. A wait
    // of 0 runs no frame.
    const double end = rt().time().exact_time + seconds - 1e-6;
    while (rt().time().exact_time < end) host_->frame();
}

bool Driver::run_until(const std::function<bool()>& pred, float max_seconds) {
    const double end = rt().time().exact_time + max_seconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    while (!pred()) {
        if (rt().time().exact_time >= end) return false;
        host_->frame();
    }
    return true;
}

bool Driver::press(std::string_view name) {
    // A Button decides alone: if it refuses the click, a Toggle on the same object is not tried.
    if (auto* b = get<engine::Button>(name)) return b->click();
    // A toggle flips when pressed, as a click on it does.
    auto* t = get<engine::Toggle>(name);
    if (!t || !t->interactable || !t->active_and_enabled()) return false;
    t->set_is_on(!t->is_on());
    return true;
}

bool Driver::gaze(std::string_view name) {
    engine::Object* o = rt().find(name);
    if (!o) return false;
    rt().gaze(o);
    return true;
}

void Driver::gaze_off() { rt().gaze(nullptr); }

bool Driver::gaze_click() {
    // True means that something was under the gaze, not that it reacted to the click.
    if (!rt().gazed()) return false;
    rt().gaze_click();
    return true;
}

bool Driver::type(std::string_view field, std::string_view text) {
    auto* f = get<engine::InputField>(field);
    if (!f || !f->active_and_enabled() || !f->interactable) return false;
    f->submit(std::string(text));
    return true;
}

bool Driver::keyboard(std::string_view text) {
    auto* k = rt().find_component<engine::VirtualKeyboard>();
    // The text goes to the field the keyboard is attached to, so one must have been attached
    // beforehand.
    if (!k || !k->target) return false;
    k->type(text);
    return true;
}

bool Driver::shown(std::string_view name) const { return rt().find(name) != nullptr; }

std::optional<std::string> Driver::text(std::string_view name) const {
    engine::Object* o = rt().find(name);
    if (!o) return std::nullopt;
    // A Text wins over an InputField on the same object. A missing object also gives nullopt, so a
    // caller that must tell the two apart asks shown first.
    if (auto* t = o->get<engine::Text>()) return t->text();
    if (auto* f = o->get<engine::InputField>()) return f->text();
    return std::nullopt;
}

std::string Driver::active_scene() const { return rt().scenes().active_name(); }

std::vector<std::string> Driver::errors() const { return rt().log().errors(); }

namespace {

// The state each layer plays and the whole-number parameters, as the animator holds them.
nlohmann::json animator_entry(const std::string& name, const engine::Animator& a) {
    nlohmann::json states = nlohmann::json::array();
    // An animator without a controller counts as having no layers and reports an empty list of
    // states.
    const std::size_t layers = a.controller() ? a.controller()->layers.size() : 0;
    for (std::size_t i = 0; i < layers; ++i) states.push_back(a.current_state(static_cast<int>(i)));
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : a.integer_parameters()) parameters[key] = value;
    return {{"name", name}, {"states", states}, {"parameters", parameters}};
}

// The file a PDF viewer shows, its page (from 1; 0 with no document) and page count.
nlohmann::json viewer_entry(const std::string& name, const engine::PdfViewer& v) {
    return {{"name", name}, {"file", v.file_path}, {"page", v.loaded() ? v.current_page() + 1 : 0}, {"pages", v.page_count()}};
}

}  // namespace

std::string Driver::dump() const {
    using nlohmann::json;
    // Starting from explicit arrays makes an empty list print as [] rather than null.
    json shown_objects = json::array();
    json animators = json::array();
    json viewers = json::array();
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
        // Returning here also leaves out the children of a hidden object.
        if (!o.shown()) return;
        json entry{{"name", o.name()}};
        if (auto* t = o.get<engine::Text>()) entry["text"] = t->text();
        else if (auto* f = o.get<engine::InputField>()) entry["text"] = f->text();
        shown_objects.push_back(entry);
        if (auto* a = o.get<engine::Animator>()) animators.push_back(animator_entry(o.name(), *a));
        if (auto* v = o.get<engine::PdfViewer>()) viewers.push_back(viewer_entry(o.name(), *v));
        for (const engine::Object* c : o.children()) walk(*c);
    };
    for (const engine::Object* r : rt().roots()) walk(*r);
    json settings = json::object();
    for (const auto& [key, v] : rt().settings().values()) {
        json& slot = settings[key];
        // The visitor stores whichever type the setting holds, so numbers stay numbers in the
        // JSON.
        std::visit([&](const auto& x) { slot = x; }, v);
    }
    // A shown text may hold what a user typed, bytes that are not UTF-8 among them.
    return json{{"scene", rt().scenes().active_name()}, {"shown", shown_objects}, {"animators", animators}, {"pdf_viewers", viewers}, {"settings", settings}}
        .dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace drive
