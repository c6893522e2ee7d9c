/*
 * Drives the permission page of the start-up scene against a simulated permission requester. Each
 * test first sets what the requester grants, wants explained or will answer, or the stored flag,
 * because begin() loads the scene and runs its first frame. It then presses one of the page's two
 * buttons, or none, and reads back the status text, the page's visibility, the permissions_set
 * setting and the requests that reached the requester.
 */
#include <gtest/gtest.h>

#include "app/launch/permissions_flow_manager.h"
#include "platform/settings.h"
#include "tests/app/launch/launch_scenes.h"

using launch_test::Launch;

namespace {

constexpr const char* storage = engine::permissions::read_external_storage;
constexpr const char* microphone = engine::permissions::record_audio;

// The requester reference points into the driver held by the Launch base. Bases are constructed
// before members, so the driver exists when the reference is bound.
struct PermissionPage : Launch {
    engine::sim::SimPermissionRequester& requester = d.vr().requester;
    // The status text, read even when its page is hidden.
    const engine::Text& status() { return *d.get<app::PermissionsFlowManager>("PermissionsFlowManager")->statusText; }
};

TEST(PermissionPage, UnavailableRequesterIsReportedAndThePageStays) {
    PermissionPage p;
    p.d.vr().requester_available = false;
    p.begin();
    // Both buttons are pressed on the same page, so the first refusal must neither hide the page
    // nor set the flag before the second press.
    for (const char* button : {"CheckPermission", "RequestPermissions"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(p.d.press(button));
        EXPECT_EQ(p.d.text("statusText"), "Permission requester cannot be initialized.");
        EXPECT_TRUE(p.d.shown("permission_canvas"));
        EXPECT_FALSE(p.d.settings().has("permissions_set"));
    }
}

TEST(PermissionPage, CheckTellsWhetherStorageIsGranted) {
    for (bool granted : {false, true}) {
        PermissionPage p;
        p.requester.granted[storage] = granted;
        p.begin();
        ASSERT_TRUE(p.d.press("CheckPermission"));
        EXPECT_EQ(p.d.text("statusText"),
                  std::string("android.permission.READ_EXTERNAL_STORAGE: ") + (granted ? "Granted" : "Denied"));
        // Checking only reads the grant; it must not raise a request even when the answer is
        // Denied.
        EXPECT_TRUE(p.requester.requests.empty());
    }
}

TEST(PermissionPage, RequestHidesThePageAndStoresTheFlagBeforeTheAnswer) {
    struct Case {
        const char* name;
        bool granted, rationale;
        const char* status;
        bool red;
        bool asks;
    };
    // A granted permission ends the flow without a request. The other two cases both ask, and a
    // wanted rationale changes only the wording and turns the text red.
    const Case cases[] = {
        {"already granted", true, false, "ExternalStorage permission already granted!", false, false},
        {"not yet granted", false, false, "Requesting permission....", false, true},
        {"rationale wanted", false, true,
         "This game needs to access external storage.  Please grant permission when prompted.", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PermissionPage p;
        p.requester.granted[storage] = c.granted;
        p.requester.rationale[storage] = c.rationale;
        p.begin();
        ASSERT_TRUE(p.d.press("RequestPermissions"));
        EXPECT_EQ(p.status().text(), c.status);
        EXPECT_EQ(p.status().color == engine::Color::red(), c.red);
        EXPECT_FALSE(p.d.shown("permission_canvas"));
        // No frame has run since the press, so the flag is already stored while the answer is
        // still outstanding.
        EXPECT_EQ(p.d.settings().get_int("permissions_set"), 1);
        // The outer list holds one entry per request. Asking means a single request naming both
        // permissions, storage first, although only the storage grant was varied.
        const auto expected = c.asks ? std::vector<std::vector<std::string>>{{storage, microphone}}
                                     : std::vector<std::vector<std::string>>{};
        EXPECT_EQ(p.requester.requests, expected);
        EXPECT_TRUE(p.d.log().contains("Permissions.RequestPermisions: Check if permission has been granted"));
        EXPECT_EQ(p.d.log().contains("Permissions.RequestPermisions: Permission has not been previously granted"), c.asks);
    }
}

TEST(PermissionPage, AnswerIsListedPerPermissionInCyan) {
    PermissionPage p;
    // Only storage gets an answer here; the microphone has no entry and is expected to come back
    // as denied.
    p.requester.answers[storage] = true;
    p.begin();
    ASSERT_TRUE(p.d.press("RequestPermissions"));
    // The answer arrives with the next frame and replaces the "Requesting permission...." text.
    p.d.run_frames(1);
    EXPECT_EQ(p.status().text(),
              "android.permission.READ_EXTERNAL_STORAGE: Granted\nandroid.permission.RECORD_AUDIO: Denied\n");
    EXPECT_EQ(p.status().color, engine::Color::cyan());
    const auto& list = app::PermissionsFlowManager::statics(p.d.rt()).permissionList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, storage);
    EXPECT_TRUE(list[0].granted);
    EXPECT_EQ(list[1].name, microphone);
    EXPECT_FALSE(list[1].granted);
}

TEST(PermissionPage, StaysHiddenOnceUsed) {
    PermissionPage p;
    // The flag alone decides this: no permission is granted here, yet the page is already hidden
    // after the first frame.
    p.d.settings().set_int("permissions_set", 1);
    p.begin();
    EXPECT_FALSE(p.d.shown("permission_canvas"));
}

}  // namespace
