/*
 * Exercises the in-headset identity panel in a small purpose-built room: entering an e-mail
 * address and code, resetting, and logging out. MainRoom prepares the stored settings and the web
 * reply first and only then loads the scene, because the panel takes its starting state from what
 * is stored. The tests then press buttons and type on the virtual keyboard through the driver, and
 * compare visible objects, stored settings and the panel's own code array. The stored e-mail
 * address is the deciding state: it settles whether a new code joins the held list or replaces it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/identity/intro_scene_to_main_cs_oculus.h"
#include "platform/settings.h"
#include "platform/vr_input.h"
#include "scenes/kits/camera_rig.h"
#include "scenes/kits/identity_panel.h"
#include "scenes/kits/usage_tracker.h"
#include "drive/driver.h"

namespace {

using Panel = identity::intro_scene_to_main_cs_oculus;
using Codes = std::vector<std::string>;
using web::sim::Response;

const Codes no_codes(7, "");
// Pads a short list with empty strings to the seven slots the panel stores, so codes({"ABpub01"})
// is that code followed by six empty entries. A longer list would be cut to seven without notice.
Codes codes(std::initializer_list<std::string> held) {
    Codes c(held);
    c.resize(7);
    return c;
}

// A main room that holds only what the panel works with.
const engine::SceneRegistry& fixture_rooms() {
    // Built once and shared by the tests. Being static, it outlives every MainRoom, whose driver
    // is handed a pointer to it.
    static const engine::SceneRegistry reg = [] {
        engine::SceneRegistry r;
        r.add("main_room_1", [](engine::SceneBuilder& s) {
            engine::Object& rig = kits::camera_rig(s);
            kits::usage_tracker(s);
            engine::Object& trigger = s.object("download_trigger");
            // Starts hidden, so that seeing download_trigger later means the panel accepted an
            // entry.
            trigger.set_active(false);
            kits::identity_panel(s, {.parent = s.object("oculus_go_obj"),
                                     .main_canvas = s.object("main_canvas"),
                                     .camera_rig = rig,
                                     .download_trigger = trigger,
                                     .event_hub = s.object("EventHub")});
        });
        return r;
    }();
    return reg;
}

struct MainRoom {
    drive::Driver d{host::Options{.registry = &fixture_rooms()}};

    // Everything is put in place before the load. An empty argument leaves its key absent rather
    // than storing an empty value, which is what lets tests check with has() that nothing was
    // written.
    explicit MainRoom(const Codes& stored = {}, const std::string& email = "") {
        d.web().on_post("/resources/get_user_info/2", Response::text(R"({"total_app_sessions":3,"total_app_time":60})"));
        if (!stored.empty()) d.settings().set_string_array("business_code_string", stored);
        if (!email.empty()) d.settings().set_string("user_email", email);
        d.load("main_room_1");
        d.run_frames(1);
    }
    // Looked up on each call, because logout reloads the room and a kept reference would still
    // point at the panel of the previous scene.
    Panel& panel() { return *d.get<Panel>("identity_panel"); }
    bool reticle_on() {
        return d.rt().find(engine::rig_names::reticle)->get<engine::Renderer>()->enabled();
    }
    // Types both fields on the virtual keyboard and submits, as a user would, one frame apart.
    void enter(const std::string& email, const std::string& code) {
        // A failed assertion here leaves only this helper; the calling test goes on with the entry
        // half done.
        ASSERT_TRUE(d.keyboard(email));
        // The keyboard types into the form on show, so the code form must be opened before the
        // code is typed.
        ASSERT_TRUE(d.press("continue_to_code_cs"));
        ASSERT_TRUE(d.keyboard(code));
        d.run_frames(1);
        ASSERT_TRUE(d.press("button_submit_code"));
    }
    // Reads seven entries to match the length that codes() produces.
    Codes stored_codes() { return d.settings().get_string_array("business_code_string", 7); }
};

TEST(StandalonePanel, EntryOnAFreshInstall) {
    MainRoom room;
    // The default of -1 separates a stored 0 from a missing key, so this proves that loading the
    // room wrote the value.
    EXPECT_EQ(room.d.settings().get_int("presentation_num", -1), 0);
    EXPECT_FALSE(room.d.shown("keyboard_virtual"));
    ASSERT_TRUE(room.d.press("enter_code_btn"));
    EXPECT_TRUE(room.d.shown("keyboard_virtual"));
    EXPECT_TRUE(room.d.shown("code_back_btn"));
    EXPECT_FALSE(room.d.shown("main_canvas"));
    EXPECT_FALSE(room.d.shown("enter_code_btn"));
    EXPECT_TRUE(room.reticle_on());
    EXPECT_EQ(room.d.text("text_email_desc_enter_code"), "Enter your email address.");

    room.enter("new@rostrava.example", "ABpub01");
    EXPECT_TRUE(room.d.shown("download_trigger"));
    EXPECT_FALSE(room.d.shown("enter_code_input"));
    EXPECT_FALSE(room.d.shown("keyboard_obj"));
    EXPECT_EQ(room.stored_codes(), codes({"ABpub01"}));
    EXPECT_EQ(room.d.settings().get_string("user_email"), "new@rostrava.example");
    // The button stays disabled while the entry is being processed and is enabled again once
    // download_trigger disappears, which is checked below.
    EXPECT_FALSE(room.panel().button_submit_code->interactable);

    const double submitted = room.d.rt().time().exact_time;
    // The limit of 4 seconds only keeps a stuck entry from running on; the real duration is
    // checked on the next line, to within 2/64 s, about 0.03 s.
    ASSERT_TRUE(room.d.run_until([&] { return !room.d.shown("download_trigger"); }, 4));
    EXPECT_NEAR(room.d.rt().time().exact_time - submitted, Panel::entry_seconds, 2.0 / 64);
    EXPECT_EQ(room.d.web().count("/resources/get_user_info/2"), 1u) << "the tracker starts on the new identity once";
    EXPECT_FALSE(room.d.shown("keyboard_virtual"));
    EXPECT_TRUE(room.d.shown("main_canvas"));
    EXPECT_FALSE(room.d.shown("enter_code_btn"));
    EXPECT_FALSE(room.reticle_on());
    EXPECT_TRUE(room.panel().button_submit_code->interactable);
    EXPECT_TRUE(room.d.errors().empty());
}

// Switching forms must not clear either field. The address is typed in two parts around a visit to
// the code form, so "me@" and "rostrava.example" have to join up, while "AB" stays in the code
// field.
TEST(StandalonePanel, TheKeyboardTypesIntoTheFormShown) {
    MainRoom room;
    ASSERT_TRUE(room.d.press("enter_code_btn"));
    ASSERT_TRUE(room.d.keyboard("me@"));
    ASSERT_TRUE(room.d.press("continue_to_code_cs"));
    EXPECT_FALSE(room.d.shown("email_form_obj"));
    EXPECT_TRUE(room.d.shown("code_form_obj"));
    ASSERT_TRUE(room.d.keyboard("AB"));
    ASSERT_TRUE(room.d.press("back_to_email_cs"));
    EXPECT_TRUE(room.d.shown("email_form_obj"));
    ASSERT_TRUE(room.d.keyboard("rostrava.example"));
    EXPECT_EQ(room.d.text("InputField_email"), "me@rostrava.example");
    EXPECT_EQ(room.panel().InputField_course->text(), "AB");
}

TEST(StandalonePanel, AnEmptyFieldShowsItsPlaceholderAndStoresNothing) {
    struct Case {
        const char* what;
        std::string email, code;
        const char* email_placeholder;
        const char* code_placeholder;
    };
    // Each placeholder is judged by its own field: the empty one gains "(Required)" and the filled
    // one keeps the plain wording. One empty field is enough to block the whole entry, so a valid
    // address without a code is not stored either.
    const Case cases[] = {
        {"both empty", "", "", "Enter Email (Required)", "Enter Code (Required)"},
        {"no code", "a@rostrava.example", "", "Enter Email", "Enter Code (Required)"},
        {"no e-mail", "", "ABpub01", "Enter Email (Required)", "Enter Code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainRoom room;
        ASSERT_TRUE(room.d.press("enter_code_btn"));
        room.enter(c.email, c.code);
        EXPECT_EQ(room.panel().email_placeholder->text(), c.email_placeholder);
        EXPECT_EQ(room.panel().code_placeholder->text(), c.code_placeholder);
        EXPECT_FALSE(room.d.shown("download_trigger"));
        EXPECT_FALSE(room.d.settings().has("user_email"));
        EXPECT_FALSE(room.d.settings().has("business_code_string"));
        // A rejected entry must leave the button usable, or the user could not correct it and try
        // again.
        EXPECT_TRUE(room.panel().button_submit_code->interactable);
    }
}

TEST(StandalonePanel, WhatAnEntryStoresForTheCodesAlreadyHeld) {
    const Codes seven = {"c1", "c2", "c3", "c4", "c5", "c6", "c7"};
    struct Case {
        const char* what;
        Codes stored;
        std::string stored_email;
        const char* code;
        Codes after;
        std::string email_after;
    };
    // With an address stored, the typed one is ignored and the code is appended if it is new and a
    // slot is free: ABpub01 plus ABhvn01 gives both, a repeated ABhvn01 changes nothing, and c8 is
    // dropped because all seven slots are taken. With no address stored, the two old codes are
    // discarded, CDbrv02 takes the first slot and the typed address is saved.
    const Case cases[] = {
        {"a code the list holds", codes({"ABpub01", "ABhvn01"}), "first@rostrava.example", "ABhvn01",
         codes({"ABpub01", "ABhvn01"}), "first@rostrava.example"},
        {"an eighth code", seven, "first@rostrava.example", "c8", seven, "first@rostrava.example"},
        {"another code of the same user", codes({"ABpub01"}), "first@rostrava.example", "ABhvn01",
         codes({"ABpub01", "ABhvn01"}), "first@rostrava.example"},
        {"after a logout the list starts afresh", codes({"ABpub01", "ABhvn01"}), "", "CDbrv02", codes({"CDbrv02"}),
         "typed@rostrava.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainRoom room(c.stored, c.stored_email);
        // The entry button is offered only while no address is stored, so the cases with one have
        // to open the form by calling the panel directly.
        EXPECT_EQ(room.d.shown("enter_code_btn"), c.stored_email.empty());
        // The entry is open whichever way the panel reached it.
        room.panel().enter_code_fn();
        room.enter("typed@rostrava.example", c.code);
        EXPECT_EQ(room.stored_codes(), c.after);
        EXPECT_EQ(room.d.settings().get_string("user_email"), c.email_after);
        // The panel's array in memory has to agree with the settings after every outcome,
        // including the ones that change nothing.
        EXPECT_EQ(room.panel().course_codes_array, (identity::CourseCodes{c.after[0], c.after[1], c.after[2], c.after[3],
                                                                          c.after[4], c.after[5], c.after[6]}));
    }
}

TEST(StandalonePanel, AnEntryAfterAResetStoresOnlyTheNewUsersCode) {
    MainRoom room(codes({"ABpub01", "ABhvn01"}), "first@rostrava.example");
    // A setting unrelated to the identity, stored so that the empty check below shows the reset
    // clears everything and not just the address and codes.
    room.d.settings().set_int("q_icon_pressed", 2);
    room.panel().enter_code_fn();
    ASSERT_TRUE(room.d.press("reenter_code"));
    EXPECT_TRUE(room.d.settings().values().empty());
    EXPECT_TRUE(room.d.shown("enter_code"));
    EXPECT_TRUE(room.d.shown("keyboard_obj"));

    // The panel was loaded while two codes were stored. If it still held them in memory after the
    // reset, this entry would write them back beside CDbrv02.
    room.enter("second@rostrava.example", "CDbrv02");
    EXPECT_EQ(room.stored_codes(), codes({"CDbrv02"}));
    EXPECT_EQ(room.d.settings().get_string("user_email"), "second@rostrava.example");
}

// Creates missing parent folders first, since opening an output stream does not, and replaces a
// file that already exists.
void write_file(const std::filesystem::path& p, const std::string& content = "x") {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << content;
}

TEST(StandalonePanel, LogoutForgetsTheIdentityAndItsDownloadsAndReloadsTheRoom) {
    // The second round has no downloads on disk, so the logout must cope with missing files and
    // still finish without logging an error.
    for (const bool with_files : {true, false}) {
        SCOPED_TRACE(with_files ? "with the downloaded files" : "with none of them");
        MainRoom room(codes({"ABpub01"}), "first@rostrava.example");
        room.d.settings().set_int("email_submitted", 1);
        room.d.settings().set_int("presentation_num", 1);
        const auto data = room.d.data_folder();
        if (with_files) {
            write_file(data / "downloaded_slides0.pdf");
            write_file(data / "email-attachment1.pdf");
            write_file(data / "downloaded_notes.txt");
            write_file(data / "questions" / "custom_q1.mp3");
            write_file(data / "questions" / "custom_q2.mp3");
        }
        // Lies in a folder that logout must leave alone; it guards against wiping the whole data
        // folder.
        write_file(data / "Data" / "kept.mp4");
        // Long enough for at least one usage upload. Without that, the unchanged count checked
        // after the logout would prove nothing.
        room.d.run_for(6);
        const std::size_t uploads = room.d.web().count("/resources/update_user_info");
        ASSERT_GT(uploads, 0u);

        room.panel().enter_code_fn();
        ASSERT_TRUE(room.d.press("logout_button2"));
        EXPECT_TRUE(room.d.shown("logout_success_button2"));
        EXPECT_FALSE(room.d.shown("logout_button2"));
        EXPECT_FALSE(room.d.settings().has("user_email"));
        EXPECT_FALSE(std::filesystem::exists(data / "downloaded_slides0.pdf"));
        EXPECT_FALSE(std::filesystem::exists(data / "email-attachment1.pdf"));
        EXPECT_FALSE(std::filesystem::exists(data / "downloaded_notes.txt"));
        EXPECT_FALSE(std::filesystem::exists(data / "questions"));
        EXPECT_TRUE(std::filesystem::exists(data / "Data" / "kept.mp4"));
        EXPECT_EQ(room.d.settings().get_int("presentation_num"), -1) << "no deck is chosen any more";
        // Logout removes the address but leaves the codes stored. They count for nothing without
        // an address, and the next entry overwrites them.
        EXPECT_EQ(room.stored_codes(), codes({"ABpub01"}));
        EXPECT_EQ(room.d.settings().get_int("email_submitted"), 1);

        // Stops 2/64 s short of the reload and then steps two frames across it, so a reload that
        // comes too early or too late fails.
        room.d.run_for(Panel::logout_seconds - 2.0f / 64);
        EXPECT_TRUE(room.d.shown("logout_success_button2")) << "not reloaded before 2 s";
        room.d.run_frames(2);
        EXPECT_FALSE(room.d.shown("logout_success_button2")) << "reloaded after 2 s";
        EXPECT_EQ(room.d.active_scene(), "main_room_1");
        EXPECT_TRUE(room.d.shown("enter_code_btn"));
        // The reloaded panel ignores the codes still in the settings, because no address goes with
        // them.
        EXPECT_EQ(room.panel().course_codes_array, identity::CourseCodes{});

        // Twice the stretch that produced uploads before the logout, so a tracker that survived
        // the reload would show up in the count.
        room.d.run_for(12);
        EXPECT_EQ(room.d.web().count("/resources/update_user_info"), uploads) << "the usage upload stopped";

        ASSERT_TRUE(room.d.press("enter_code_btn"));
        // The old ABpub01 is still stored at this point; a result of CDbrv02 alone shows that the
        // list was replaced and not extended.
        room.enter("second@rostrava.example", "CDbrv02");
        EXPECT_EQ(room.stored_codes(), codes({"CDbrv02"}));
        EXPECT_EQ(room.d.settings().get_string("user_email"), "second@rostrava.example");
        EXPECT_TRUE(room.d.errors().empty());
    }
}

}  // namespace
