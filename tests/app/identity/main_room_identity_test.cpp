/*
 * Runs the main room with an identity typed in or already stored, and checks the branding, the
 * stored settings and the bundle downloads that follow. The fixture builds the driver for a chosen
 * headset but loads the room only on start, so a test can first script answers or store settings.
 * Downloads are measured by counting requests at the host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bundles/course_bundles.h"
#include "app/identity/intro_scene_to_main_cs_oculus.h"
#include "platform/asset_bundles.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

std::shared_ptr<const engine::Config> client_config() {
    auto c = std::make_shared<engine::Config>();
    // Two client domains are known; an address at rostrava.example belongs to neither and so keeps
    // the standard products and logo.
    c->client_domains = {{"quintera", {"quintera.example"}}, {"tarrow", {"tarrow.example"}}};
    return c;
}

// The main room on a standalone headset (the controller headset "daydream").
struct Headset {
    drive::Driver d;
    explicit Headset(const std::string& device = "daydream")
        : d(host::Options{.vr_device = device, .config = client_config()}) {
        d.web().on_post("/resources/get_user_info/2", Response::text(R"({"total_app_sessions":1})"));
    }
    void start() {
        d.load("main_room_1");
        d.run_frames(2);
    }
    // Follows the panel's order: address, continue, code, then submit a frame later. A failed
    // ASSERT in here ends only this helper, not the test that called it.
    void enter(const std::string& email, const std::string& code) {
        ASSERT_TRUE(d.press("enter_code_btn"));
        ASSERT_TRUE(d.keyboard(email));
        ASSERT_TRUE(d.press("continue_to_code_cs"));
        ASSERT_TRUE(d.keyboard(code));
        d.run_frames(1);
        ASSERT_TRUE(d.press("button_submit_code"));
    }
    // Counts what reached the host, so a bundle taken from the cache adds nothing and a full run
    // adds one request for each row.
    std::size_t bundle_requests() {
        std::size_t n = 0;
        for (const auto& row : app::course_bundles) n += d.web().count(std::string(bundles::host_folder) + std::string(row.bundle));
        return n;
    }
};

TEST(StandaloneMainRoom, TheTriggerShowsForTheEntryAndItsHidingStartsTheDownloads) {
    Headset h;
    // Nothing is cached, so every download run asks the host again.
    for (const auto& row : app::course_bundles)
        h.d.web().on_get(std::string(bundles::host_folder) + std::string(row.bundle), Response::status(503));
    h.start();
    h.d.run_for(2);
    const std::size_t first_run = h.bundle_requests();
    ASSERT_EQ(first_run, app::course_bundles.size()) << "the trigger begins hidden: downloads at once";

    h.enter("new@rostrava.example", "ABpub01");
    EXPECT_TRUE(h.d.shown("download_trigger"));
    // The two waits bracket the hiding: the trigger is still shown 2.9 s after the submit and gone
    // by 3.1 s.
    h.d.run_for(2.9f);
    EXPECT_TRUE(h.d.shown("download_trigger"));
    EXPECT_EQ(h.bundle_requests(), first_run) << "no downloads while the entry runs";
    h.d.run_for(0.2f);
    EXPECT_FALSE(h.d.shown("download_trigger"));
    h.d.run_for(2);
    // The failed first run cached nothing, so the second asks for each bundle again and the count
    // doubles.
    EXPECT_EQ(h.bundle_requests(), 2 * first_run);
    EXPECT_EQ(h.d.web().count("/resources/get_user_info/2"), 1u) << "initialise_user_info ran once";
}

TEST(StandaloneMainRoom, AnEntryShowsTheClientEditionOfItsDomainAndLogoutReturnsToTheProducts) {
    Headset h;
    h.start();
    EXPECT_TRUE(h.d.shown("rostrava_logo"));
    EXPECT_FALSE(h.d.shown("logout_button1"));
    h.enter("someone@quintera.example", "ABbrv01");
    // Just past the time the trigger takes to hide, as measured in the test above.
    h.d.run_for(3.1f);
    for (const char* shown : {"quintera_logo", "canvas_qnt", "logout_button1", "canvas_brevant"})
        EXPECT_TRUE(h.d.shown(shown)) << shown;
    for (const char* hidden : {"rostrava_logo", "canvas_main", "enter_code_btn"}) EXPECT_FALSE(h.d.shown(hidden)) << hidden;

    ASSERT_TRUE(h.d.press("logout_button1"));
    EXPECT_TRUE(h.d.shown("logout_success_button1"));
    // Leaves time for the success notice and the return to the main room. By then the address is
    // deleted, while the course codes remain and keep their canvas shown.
    h.d.run_for(2.1f);
    EXPECT_EQ(h.d.active_scene(), "main_room_1");
    EXPECT_FALSE(h.d.settings().has("user_email"));
    EXPECT_TRUE(h.d.shown("enter_code_btn"));
    EXPECT_FALSE(h.d.shown("quintera_logo"));
    EXPECT_FALSE(h.d.shown("logout_button1"));
    EXPECT_TRUE(h.d.shown("canvas_brevant")) << "the codes stay stored until the next entry";
}

TEST(StandaloneMainRoom, AResetLeavesNoSettingAndAnEmptyBundleCache) {
    Headset h;
    // Stored before the room loads, so it starts with a known user and no entry is typed.
    h.d.settings().set_string("user_email", "first@rostrava.example");
    h.d.settings().set_string_array("business_code_string", {"ABpub01", "", "", "", "", "", ""});
    h.start();
    h.d.run_for(3);
    const std::size_t transfers = h.bundle_requests();
    ASSERT_EQ(transfers, app::course_bundles.size());
    h.d.load("main_room_1");
    h.d.run_for(3);
    // An unchanged count shows that the cache is filled, without which the transfers after the
    // reset would prove nothing.
    ASSERT_EQ(h.bundle_requests(), transfers) << "the second visit takes the cached bundles";

    h.d.get<identity::intro_scene_to_main_cs_oculus>("identity_panel")->enter_code_fn();
    ASSERT_TRUE(h.d.press("reenter_code"));
    // Checked before the next load, because the room writes settings of its own again, such as the
    // presentation_num read below.
    EXPECT_TRUE(h.d.settings().values().empty());
    h.d.load("main_room_1");
    h.d.run_for(3);
    EXPECT_EQ(h.bundle_requests(), 2 * transfers) << "every bundle is transferred again";
    // The default of -1 tells a stored 0 from a missing setting.
    EXPECT_EQ(h.d.settings().get_int("presentation_num", -1), 0);
}

TEST(PhoneMainRoom, HoldsNoIdentityPanelButItsBranding) {
    Headset h("cardboard");
    // With no entry panel on this device, the stored address alone must select the client's logo.
    h.d.settings().set_string("user_email", "t@tarrow.example");
    h.start();
    EXPECT_FALSE(h.d.shown("enter_code_btn"));
    EXPECT_FALSE(h.d.shown("keyboard_virtual"));
    EXPECT_TRUE(h.d.shown("tarrow_logo"));
    EXPECT_FALSE(h.d.shown("rostrava_logo"));
    EXPECT_FALSE(h.d.shown("logout_button1")) << "logout is the standalone panel's";
}

}  // namespace
