/*
 * Opens the feature guide in the simulated driver, with the page texts answered by a scripted web
 * host. The tests script the answers first, since loading the scene is what starts the requests,
 * then press page buttons and read back the text holder, pictures and button colours. They check
 * which text a page shows after a good, failed or later failed download, and what choosing a page
 * changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/guide/app_guide_room.h"
#include "app/guide/feature_pages.h"
#include "platform/config.h"
#include "drive/driver.h"

namespace {

using web::sim::Response;

// Built from the running driver's own config, so the scripted answers match the requests whatever
// media host is set.
std::string text_address(drive::Driver& d, int n) {
    return d.rt().config().media_host + "/app_media/app_guide/guide_text" + std::to_string(n) + ".txt";
}

std::string downloaded(int n) { return "Current text of page " + std::to_string(n); }

// The feature guide opened once its nine texts have been asked for.
void open_feature_guide(drive::Driver& d) {
    d.load("app_features_guide");
    // The texts are requested in successive frames, not together, so the scene needs more than a
    // frame or two before all nine have been asked for.
    d.run_for(1);
}

std::string page_text(drive::Driver& d, int n) {
    d.press("feature_button" + std::to_string(n));
    return d.text("feature_text_holder").value_or("<none>");
}

TEST(FeatureGuide, PagesShowTheMediaHostTextsAndTheBuiltInOneWhereADownloadFails) {
    drive::Driver d;
    for (int n = 0; n < guide::feature_count; ++n) d.web().on_get(text_address(d, n), Response::text(downloaded(n)));
    // Set after the loop so that it replaces the good answer just given for page 4.
    d.web().on_get(text_address(d, 4), Response::status(404));
    open_feature_guide(d);

    for (int n = 0; n < guide::feature_count; ++n)
        EXPECT_EQ(page_text(d, n), n == 4 ? std::string(guide::built_in_feature_texts[4]) : downloaded(n)) << n;
    std::vector<web::sim::Received> asked;
    for (const auto& r : d.web().requests())
        if (r.path.starts_with("/app_media/app_guide/")) asked.push_back(r);
    ASSERT_EQ(asked.size(), 9u);
    // The comparison is strict: two requests in the same frame would fail it.
    for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_GT(asked[i].frame, asked[i - 1].frame) << "one after the other";
    EXPECT_TRUE(d.log().contains("404"));
    EXPECT_TRUE(d.errors().empty());
}

TEST(FeatureGuide, TextsDownloadedEarlierInTheRunOutliveALaterFailedDownload) {
    drive::Driver d;
    for (int n = 0; n < guide::feature_count; ++n) d.web().on_get(text_address(d, n), Response::text(downloaded(n)));
    open_feature_guide(d);
    // From here every download fails, so on the second visit downloaded text can only come from
    // what the first visit kept; otherwise the built-in text would show.
    for (int n = 0; n < guide::feature_count; ++n) d.web().on_get(text_address(d, n), Response::network_failure());
    d.load("main_room_1");
    open_feature_guide(d);
    EXPECT_EQ(page_text(d, 2), downloaded(2));
    EXPECT_EQ(page_text(d, 8), downloaded(8));
}

TEST(FeatureGuide, EveryBuiltInTextOpensWithItsBoldSummary) {
    for (const auto text : guide::built_in_feature_texts) {
        EXPECT_TRUE(text.starts_with("<b>Summary</b>: ")) << text;
        EXPECT_NE(text.find("\n\n- "), std::string_view::npos) << text;
    }
}

TEST(FeatureGuide, ChoosingAPageSetsItsPicturesAndMarksItsButton) {
    drive::Driver d;
    open_feature_guide(d);
    auto& room = *d.get<guide::app_guide_room>("app_guide_room");
    auto* img1 = d.get<engine::Image>("feature_img1");
    auto* img2 = d.get<engine::Image>("feature_img2");

    ASSERT_TRUE(d.press("feature_button0"));
    ASSERT_TRUE(img2->sprite);
    EXPECT_EQ(img1->sprite->name, "app_guide/images/start_analysis1");
    EXPECT_EQ(img2->sprite->name, "app_guide/images/start_analysis2");
    EXPECT_EQ(img2->color, engine::Color::white());

    ASSERT_TRUE(d.press("feature_button1"));
    EXPECT_EQ(img1->sprite->name, "app_guide/images/record_speech");
    EXPECT_EQ(img1->color, engine::Color::white());
    EXPECT_EQ(img2->sprite, nullptr);
    // A page with one picture clears the second image and also makes it fully transparent; page 0
    // above has it opaque white.
    EXPECT_EQ(img2->color, engine::Color::white().with_alpha(0));
    const engine::Color blue = {0.2313726f, 0.4745098f, 0.8078431f, 0.85f};
    for (int n = 0; n < guide::feature_count; ++n)
        EXPECT_EQ(room.feature_button[n]->colors.normal, n == 1 ? blue : engine::Color::black().with_alpha(0.85f)) << n;

    const std::string before = d.text("feature_text_holder").value_or("");
    // With nine pages the valid numbers are 0 to 8, so 9 and -1 lie just outside either end. Both
    // calls must leave page 1's text and picture in place.
    room.user_feature_select(9);
    room.user_feature_select(-1);
    EXPECT_EQ(d.text("feature_text_holder").value_or(""), before);
    EXPECT_EQ(img1->sprite->name, "app_guide/images/record_speech");
}

}  // namespace
