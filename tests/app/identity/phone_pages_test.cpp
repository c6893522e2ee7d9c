/*
 * Covers the phone build's start-up scene: entering an e-mail and course code, resetting them, and
 * registering a free user. The fixture stores what the device already held, loads the scene and
 * offers the steps of the form; the tests then compare the pages shown with the settings written.
 * A stored identity blocks a new entry until the reset has cleared it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/identity/identity_page.h"
#include "platform/settings.h"
#include "drive/driver.h"

namespace {

using Codes = std::vector<std::string>;
using web::sim::Response;

// Pads the list with empty strings to the seven slots that stored_codes reads back, so one code
// compares as that code followed by six empty strings.
Codes codes(std::initializer_list<std::string> held) {
    Codes c(held);
    c.resize(7);
    return c;
}

// The phone build's start-up scene, with what the device stored before launch.
struct StartUp {
    drive::Driver d;
    // Settings are written before the scene loads, so it starts with them in place. Empty
    // arguments write nothing, which leaves the keys absent rather than empty and lets the tests
    // rely on has().
    explicit StartUp(const std::string& email = "", const Codes& stored = {}) {
        d.web().on_post("/resources/get_user_info/2", Response::text("{}"));
        if (!email.empty()) d.settings().set_string("user_email", email);
        if (!stored.empty()) d.settings().set_string_array("business_code_string", stored);
        d.load("intro_scene");
        d.run_frames(1);
    }
    identity::identity_page& page() { return *d.get<identity::identity_page>("identity_page"); }
    void open_identity_page() {
        ASSERT_TRUE(d.press("canvas_code_fn"));
        ASSERT_TRUE(d.shown("canvas_code"));
    }
    // Each field is typed and its editing finished, then the form submitted.
    void enter(const std::string& code, const std::string& email) {
        // An empty argument leaves its field untouched instead of typing an empty string.
        if (!code.empty()) {
            ASSERT_TRUE(d.type("InputField_course", code));
        }
        if (!email.empty()) {
            ASSERT_TRUE(d.type("InputField_email", email));
        }
        ASSERT_TRUE(d.press("button_submit_code"));
    }
    Codes stored_codes() { return d.settings().get_string_array("business_code_string", 7); }
};

TEST(PhoneIdentityPage, EntryOnAFreshInstall) {
    StartUp s;
    s.open_identity_page();
    EXPECT_TRUE(s.d.shown("trigger_first_code_enter"));
    s.enter("ABpub01", "new@rostrava.example");
    EXPECT_EQ(s.stored_codes(), codes({"ABpub01"}));
    EXPECT_EQ(s.d.settings().get_string("user_email"), "new@rostrava.example");
    EXPECT_FALSE(s.d.shown("enter_code"));
    EXPECT_FALSE(s.d.shown("button_submit_code"));
    EXPECT_FALSE(s.d.shown("trigger_first_code_enter"));
    EXPECT_TRUE(s.d.shown("back_code_code_final")) << "back leads to the identity closing page";
    EXPECT_FALSE(s.d.shown("back_code_intro"));
    // The button is hidden after the entry but not disabled, so it can still be pressed when a
    // reset shows it again.
    EXPECT_TRUE(s.page().button_submit_code->interactable);

    // Waits several seconds so that a delayed request would also be counted.
    s.d.run_for(6);
    EXPECT_EQ(s.d.web().count("/resources/get_user_info/2"), 0u)
        << "the phone build leaves the new identity to the tracker of a later scene";
    ASSERT_TRUE(s.d.press("back_code_code_final"));
    EXPECT_TRUE(s.d.shown("canvas_code_end"));
    EXPECT_TRUE(s.d.errors().empty());
}

TEST(PhoneIdentityPage, AnEmptyFieldShowsItsPlaceholderAndStoresNothing) {
    struct Case {
        const char* what;
        std::string code, email;
        const char* code_placeholder;
        const char* email_placeholder;
    };
    // Only the field left empty gains the "(Required)" ending; the filled one goes back to its
    // plain placeholder, and neither value is stored.
    const Case cases[] = {
        {"both empty", "", "", "Enter Code (Required)", "Enter Email (Required)"},
        {"no code", "", "a@rostrava.example", "Enter Code (Required)", "Enter Email"},
        {"no e-mail", "ABpub01", "", "Enter Code", "Enter Email (Required)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh start-up for each case, so no placeholder or setting carries over from the one
        // before.
        StartUp s;
        s.open_identity_page();
        s.enter(c.code, c.email);
        EXPECT_EQ(s.d.text("code_placeholder"), c.code_placeholder);
        EXPECT_EQ(s.d.text("email_placeholder"), c.email_placeholder);
        EXPECT_TRUE(s.d.shown("button_submit_code"));
        EXPECT_FALSE(s.d.settings().has("user_email"));
        EXPECT_FALSE(s.d.settings().has("business_code_string"));
    }
}

TEST(PhoneIdentityPage, AStoredIdentityIsNotEnteredAgain) {
    // With both address and code stored, the scene opens on the closing page, and the entry form
    // is reached from there.
    StartUp s("first@rostrava.example", codes({"ABpub01"}));
    ASSERT_TRUE(s.d.shown("canvas_code_end"));
    s.open_identity_page();
    s.enter("CDhvn02", "second@rostrava.example");
    EXPECT_EQ(s.d.text("code_placeholder"), "Enter Code (Required)") << "the fields keep nothing typed";
    EXPECT_EQ(s.stored_codes(), codes({"ABpub01"}));
    EXPECT_EQ(s.d.settings().get_string("user_email"), "first@rostrava.example");
}

TEST(PhoneIdentityPage, AResetDeletesEverySettingAndTheNextEntryStartsAfresh) {
    StartUp s("first@rostrava.example", codes({"ABpub01", "ABhvn01"}));
    // Two settings that are not part of the identity, so the test can tell deleting everything
    // from deleting only the address and codes.
    s.d.settings().set_int("q_icon_pressed", 4);
    s.d.settings().set_int("email_submitted", 1);
    s.open_identity_page();
    ASSERT_TRUE(s.d.press("reenter_code"));
    EXPECT_TRUE(s.d.settings().values().empty());
    EXPECT_TRUE(s.d.shown("enter_code"));
    EXPECT_TRUE(s.d.shown("button_submit_code"));

    s.enter("CDbrv02", "second@rostrava.example");
    // Had the page kept the old codes in memory, the list would read ABpub01, ABhvn01, CDbrv02
    // instead of the new code alone.
    EXPECT_EQ(s.stored_codes(), codes({"CDbrv02"})) << "the earlier user's codes are not stored again";
    EXPECT_EQ(s.d.settings().get_string("user_email"), "second@rostrava.example");
}

TEST(PhoneRegistrationPage, ARegisteredAddressLeadsToTheClosingPage) {
    StartUp s;
    s.d.web().on_post("/resources/add_user", Response::text("ok"));
    ASSERT_TRUE(s.d.press("canvas_free_user_fn"));
    s.d.run_frames(1);
    ASSERT_TRUE(s.d.type("email_InputField", "free@rostrava.example"));
    ASSERT_TRUE(s.d.press("submit_email"));
    EXPECT_TRUE(s.d.shown("canvas_free_user_end"));
    // The closing page shows at the press, before the web answer is in; email_submitted is read
    // only after these frames.
    s.d.run_frames(2);
    EXPECT_EQ(s.d.settings().get_int("email_submitted"), 1);
    EXPECT_EQ(s.d.web().requests_to("/resources/add_user").at(0).field("email_RV"), "free@rostrava.example");
    // Registering as a free user does not create an identity: the address goes to the server and
    // is not stored as user_email.
    EXPECT_FALSE(s.d.settings().has("user_email"));
}

}  // namespace
