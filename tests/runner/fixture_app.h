// A small application for exercising the script language and the runner without the real scenes:
// a start scene with a button of each kind, a field, a keyboard and a gaze target, and a room.
#pragma once

#include <string>

#include "platform/config.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/vr_input.h"

namespace runner_test {

// The target is only a name until the button is pressed, so a door may lead to a scene that is
// registered later.
struct SceneDoor : engine::Component {
    std::string target;
    void open() { scenes().load(target); }
};

// The count lives in the settings rather than in a member, so it can start from a command-line
// value and carry over between runs that share a data folder.
struct PressCounter : engine::Component {
    void count() { settings().set_int("presses", settings().get_int("presses") + 1); }
    void fail() { log().error("the fixture failed on purpose"); }
};

// Shows, as the start scene begins, what the device and the settings held at launch.
struct LaunchReport : engine::Component {
    // These references must be set while the scene is built, because begin() writes through them
    // without a check.
    engine::Ref<engine::Text> device_text, email_text, host_text;
    void begin() override {
        device_text->set_text(service<engine::VrDevice>().loaded_device_name());
        email_text->set_text(settings().get_string("user_email"));
        host_text->set_text(runtime().config().media_host);
        log().info("launch report shown");
    }
};

// Returns the component so that the caller can keep a reference to it; a null parent leaves the
// object without one.
inline engine::Text& text(engine::SceneBuilder& s, std::string name, std::string t, engine::Object* parent = nullptr) {
    auto& text = s.object(std::move(name), parent).add<engine::Text>();
    text.set_text(std::move(t));
    return text;
}

inline void door(engine::SceneBuilder& s, std::string name, std::string target) {
    engine::Object& o = s.object(std::move(name));
    auto& d = o.add<SceneDoor>();
    d.target = std::move(target);
    o.add<engine::Button>().bind(d, &SceneDoor::open);
}

// Builds the scene whose object names the scripts rely on, so renaming one breaks the scripts that
// use it.
inline void build_start(engine::SceneBuilder& s) {
    auto& report = s.object("launch_report").add<LaunchReport>();
    report.device_text = text(s, "device_text", "");
    report.email_text = text(s, "email_text", "");
    report.host_text = text(s, "host_text", "");
    // The line break and the quotes give scripts a text that needs escaping.
    text(s, "title", "Welcome\n\"friend\"");
    door(s, "open_room", "room");

    auto& counter = s.object("counter").add<PressCounter>();
    s.object("count_press").add<engine::Button>().bind(counter, &PressCounter::count);
    s.object("fail_press").add<engine::Button>().bind(counter, &PressCounter::fail);
    // Bound to the same counter as count_press, so a press that got through despite the lock would
    // show in the stored count.
    auto& locked = s.object("locked_press").add<engine::Button>();
    locked.bind(counter, &PressCounter::count);
    locked.interactable = false;
    s.object("plain_object");

    // Only the panel is switched off; the text inside is hidden through its parent.
    engine::Object& panel = s.object("secret_panel");
    text(s, "secret_text", "hidden words", &panel);
    panel.set_active(false);

    auto& field = s.object("email_InputField").add<engine::InputField>();
    engine::Runtime& rt = s.runtime();
    // The callback holds the runtime by reference, so the runtime must outlive the field.
    field.on_end_edit.push_back([&rt](const std::string& t) { rt.settings().set_string("user_email", t); });
    s.object("keyboard").add<engine::VirtualKeyboard>().target = field;

    auto& poster_text = text(s, "poster_text", "unseen");
    auto& poster = s.object("poster").add<engine::GazeTarget>();
    // The callbacks copy this reference because they run after this function has returned. The
    // text goes from "unseen" to "seen" and then "left", so each stage can be told apart.
    engine::Ref<engine::Text> shown_text(poster_text);
    poster.on_enter.push_back([shown_text] { shown_text->set_text("seen"); });
    poster.on_exit.push_back([shown_text] { shown_text->set_text("left"); });
}

// The order of registration is what the scene listing prints. The doors lead from intro_scene to
// room and then back and forth between room and main_room_1, with none returning to intro_scene.
inline engine::SceneRegistry fixture_registry() {
    engine::SceneRegistry reg;
    reg.add("intro_scene", build_start);
    reg.add("room", [](engine::SceneBuilder& s) {
        text(s, "room_text", "in the room");
        door(s, "open_main_menu", "main_room_1");
    });
    reg.add("main_room_1", [](engine::SceneBuilder& s) {
        text(s, "main_text", "main room");
        door(s, "open_room", "room");
    });
    return reg;
}

}  // namespace runner_test
