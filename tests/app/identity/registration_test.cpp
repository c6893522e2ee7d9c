/*
 * Drives the registration form against a simulated web server and checks what is posted to
 * /resources/add_user, what lands in the settings and what is logged. RegistrationPage builds the
 * form and submit plays one user attempt, with enough frames afterwards for an immediate reply to
 * be handled. Tests that expect traffic register the reply before submitting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/identity/input_email.h"
#include "platform/settings.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

// The registration page: its e-mail field and the `input_email` of the page.
struct RegistrationPage {
    drive::Driver d;
    identity::input_email* page = nullptr;

    explicit RegistrationPage(std::optional<int> email_submitted = std::nullopt) {
        // Stored before the fixture loads, so the page finds the flag when it starts; setting it
        // afterwards would not test an already registered user.
        if (email_submitted) d.settings().set_int("email_submitted", *email_submitted);
        page = &d.load_fixture<identity::input_email>("canvas_free_user", [&](identity::input_email& p) {
            p.email_InputField = d.rt().create("email_InputField").add<engine::InputField>();
        });
        d.run_frames(1);
    }
    void submit(const std::string& typed) {
        if (!typed.empty()) {
            // A failed ASSERT_TRUE returns from submit only, so submit_email is skipped but the
            // calling test carries on.
            ASSERT_TRUE(d.type("email_InputField", typed));
        }
        page->submit_email();
        d.run_frames(3);
    }
};

TEST(Registration, TheFlagIsStoredOnlyWhenThePlatformAcceptedTheAddress) {
    struct Case {
        const char* what;
        std::optional<Response> reply;
        bool flagged;
    };
    const Case cases[] = {
        {"accepted", Response::text("ok"), true},
        {"an HTTP error", Response::status(500), false},
        {"no connection", Response::network_failure(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegistrationPage r;
        r.d.web().on_post("/resources/add_user", *c.reply);
        r.submit("new@rostrava.example");

        const auto sent = r.d.web().requests_to("/resources/add_user");
        // Must be fatal: the lines below index sent[0], which does not exist when nothing was
        // posted.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field_names(), std::vector<std::string>{"email_RV"});
        EXPECT_EQ(sent[0].field("email_RV"), "new@rostrava.example");
        EXPECT_EQ(sent[0].host, "learning.rostrava.example");
        EXPECT_EQ(r.d.settings().has("email_submitted"), c.flagged);
        EXPECT_EQ(r.d.log().contains("Registration failed"), !c.flagged);
        EXPECT_FALSE(r.d.settings().has("user_email")) << "registering stores no identity";
    }
}

TEST(Registration, NothingIsSentWithoutAnAddress) {
    RegistrationPage r;
    r.d.web().on_post("/resources/add_user", Response::text("ok"));
    r.submit("");
    EXPECT_EQ(r.d.web().count("/resources/add_user"), 0u);
    EXPECT_FALSE(r.d.settings().has("email_submitted"));
}

TEST(Registration, AnAddressAlreadyRegisteredLeavesTheFieldUnbound) {
    RegistrationPage r(1);
    r.submit("second@rostrava.example");
    EXPECT_EQ(r.d.web().count("/resources/add_user"), 0u);
}

TEST(Registration, ASecondPressWhileTheFirstIsOnItsWaySendsNothingMore) {
    RegistrationPage r;
    // The reply takes one second, so both presses below fall while the request is pending; the two
    // seconds run afterwards let it arrive and set the flag.
    r.d.web().on_post("/resources/add_user", Response::text("ok").after_seconds(1));
    ASSERT_TRUE(r.d.type("email_InputField", "new@rostrava.example"));
    r.page->submit_email();
    r.page->submit_email();
    r.d.run_for(2);
    EXPECT_EQ(r.d.web().count("/resources/add_user"), 1u);
    EXPECT_EQ(r.d.settings().get_int("email_submitted"), 1);
}

}  // namespace
