// The gaze heatmap: cells gather weight while looked at, and the display shades each by its share
// of the most-gazed cell.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "speech/heatmap_cell.h"
#include "speech/heatmap_display.h"
#include "drive/driver.h"

namespace {

using engine::Object;

// Stands in for the display's scene: a grid whose cells are children named "1" upwards, each with
// a weight, a hidden renderer and a gaze target that reports to the weight. The tests reach the
// cells by these names, and one frame has run before a test begins.
struct Heatmap {
    drive::Driver d;
    Object* grid = nullptr;
    speech::display_heatmap* display = nullptr;

    Heatmap() {
        display = &d.load_fixture<speech::display_heatmap>("display_heatmap", [&](speech::display_heatmap& h) {
            engine::Runtime& rt = d.rt();
            grid = &rt.create("heatmap");
            for (int n = 1; n <= speech::heatmap_cells; ++n) {
                Object& cell = rt.create(std::to_string(n), grid);
                auto& weight = cell.add<speech::heatmap_v2>();
                // Red with zero alpha: an unseen cell must keep alpha 0, and the red lets a test
                // tell a change of alpha from a change of the whole colour.
                cell.add<engine::Renderer>().material->color = {1, 0, 0, 0};
                cell.get<engine::Renderer>()->set_enabled(false);
                auto& gaze = cell.add<engine::GazeTarget>();
                // The handlers run long after this loop pass has ended, so they hold the Ref by
                // value. Capturing `weight` by value would copy the component, and the looks would
                // not reach the one in the cell.
                engine::Ref<speech::heatmap_v2> ref(weight);
                gaze.on_enter.push_back([ref] { ref->MyPointerEnter(); });
                gaze.on_exit.push_back([ref] { ref->MyPointerLeave(); });
            }
            h.heatmap = *grid;
            h.button_finish = rt.create("button_finish");
            h.button_close = rt.create("button_close");
            h.button_close->set_active(false);
        });
        d.run_frames(1);
    }

    // Looks at one cell for the given number of frames and then looks away, so that frames run
    // later add nothing to it. A failed ASSERT leaves only this helper; the calling test goes on.
    void look_at(const char* cell, int frames) {
        ASSERT_TRUE(d.gaze(cell));
        d.run_frames(frames);
        d.gaze_off();
    }
    engine::Renderer& renderer(int n) { return *grid->child(std::to_string(n))->get<engine::Renderer>(); }
};

TEST(Heatmap, TheMostGazedCellIsOpaqueAndALaterLookWeighsMore) {
    Heatmap h;
    h.look_at("5", 10);
    // Both looks last ten frames, so the idle frames between them make the difference. For
    // instance, a look over frames 2 to 11 sums to 65, and one over frames 32 to 41 sums to 365.
    h.d.run_frames(20);
    h.look_at("7", 10);
    h.display->finish_heat_map();

    EXPECT_FLOAT_EQ(h.renderer(7).material->color.a, 1.0f);
    const float earlier = h.renderer(5).material->color.a;
    EXPECT_GT(earlier, 0.0f);
    EXPECT_LT(earlier, 1.0f);
    // The weights are sums of frame numbers, so the share is theirs.
    auto* five = h.grid->child("5")->get<speech::heatmap_v2>();
    auto* seven = h.grid->child("7")->get<speech::heatmap_v2>();
    EXPECT_FLOAT_EQ(earlier, five->test_val / seven->test_val);
    EXPECT_EQ(h.renderer(7).material->color.r, 1.0f);   // the colour stays, only alpha changes
    EXPECT_EQ(h.renderer(1).material->color.a, 0.0f);
    // Finishing switches on the renderer of an unseen cell too; its zero alpha is what keeps it
    // clear.
    EXPECT_TRUE(h.renderer(1).enabled());
    EXPECT_FALSE(h.d.shown("button_finish"));
    EXPECT_TRUE(h.d.shown("button_close"));
}

TEST(Heatmap, ClosingClearsTheShadingButNotTheGatheredWeights) {
    Heatmap h;
    h.look_at("3", 5);
    h.display->finish_heat_map();
    h.display->close_heatmap();
    EXPECT_EQ(h.renderer(3).material->color.a, 0.0f);
    EXPECT_FALSE(h.renderer(3).enabled());
    EXPECT_FALSE(h.d.shown("heatmap"));
    EXPECT_TRUE(h.d.shown("button_finish"));
    EXPECT_FALSE(h.d.shown("button_close"));
    EXPECT_GT(h.grid->child("3")->get<speech::heatmap_v2>()->test_val, 0.0f);
    // No new look is needed: the kept weight of cell 3 is still the greatest, so its share is 1
    // again.
    h.display->finish_heat_map();
    EXPECT_FLOAT_EQ(h.renderer(3).material->color.a, 1.0f);
}

TEST(Heatmap, NothingLookedAtLeavesEveryCellClear) {
    Heatmap h;
    h.display->finish_heat_map();
    // With no weight anywhere the greatest is 0, and a plain division would give 0/0. That NaN
    // would fail this comparison, so the test pins an alpha of exactly 0.
    for (int n : {1, 405, 810}) EXPECT_EQ(h.renderer(n).material->color.a, 0.0f) << n;
    EXPECT_TRUE(h.d.errors().empty());
}

TEST(Heatmap, AMissingCellIsReportedAndTheRestAreShaded) {
    Heatmap h;
    h.look_at("2", 4);
    h.d.rt().destroy(*h.grid->child("810"));
    h.d.run_frames(1);
    h.display->finish_heat_map();
    EXPECT_TRUE(h.d.log().contains("Heatmap cell 810 is missing"));
    EXPECT_FLOAT_EQ(h.renderer(2).material->color.a, 1.0f);
}

}  // namespace
