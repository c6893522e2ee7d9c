// The course-bundle loader: in the main room it fills the bundle cache ahead of use and shows the
// download's progress; in a course scene it takes the course bundles one at a time and places
// the active scene's environment and clips from them; it also adds the three scene bundles.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/bundles/course_bundles.h"
#include "app/bundles/shared_arrays.h"
#include "platform/asset_bundles.h"
#include "platform/scene.h"

namespace app {

class download_info_highlight;
struct Action;

class load_asset_bundle : public engine::Component {
public:
    int version = course_bundle_version;
    engine::Ref<engine::Object> downloading_sub_desc;
    engine::Ref<engine::Object> Text_downloading_sub;
    engine::Ref<engine::Object> main_canvas, canvas_jox, canvas_hvn, canvas_edu, canvas_qnt;
    // Set in the scene: the course menu goes back to its main canvas and forgets the open course.
    std::function<void()> course_menu_back_to_main;
    engine::Ref<app::download_info_highlight> download_info_highlight;
    engine::Ref<engine::Object> download_trigger;

    std::shared_ptr<bundles::Bundle> bundle_sub;
    int stop_duplicate_inst = 0;
    int download_num = 0;
    int download_trig_order = 1;
    int download_complete = 0;
    int code_trig_initial = 0;

    // The shared arrays of the whole run.
    static shared_arrays& arrays(engine::Runtime& rt) { return engine::PerRuntime<shared_arrays>::of(rt); }
    static shared_arrays& arrays(const engine::Component& c) { return engine::PerRuntime<shared_arrays>::of(c); }

    void begin() override;
    void frame() override;

    void start_download_fn();
    void load_content_for_all_courses();
    // One of the 16 placement groups, on the bundle taken now.
    void run_placement_group(std::string_view group);

    void start_scene_download() { start(scene_download(scene_bundles[0])); }
    void start_scene_download_press_conf() { start(scene_download(scene_bundles[1])); }
    void start_scene_download_sal_elev_2() { start(scene_download(scene_bundles[2])); }

    // A cache that never becomes ready is reported once after this long.
    static constexpr float cache_wait_report_seconds = 10;

private:
    engine::Routine download_links(const CourseBundle& row);
    engine::Routine DownloadAndCache_SUB(const CourseBundle& row, std::string address);
    engine::Routine wait_for_cache(const std::string& address);
    engine::Routine progress_ticks(const std::shared_ptr<bundles::BundleRequest>& req);
    engine::Routine scene_download(const SceneBundleRow& row);
    void start_request(const CourseBundle& row);
    void set_canvases_receiving(bool on);
    void run_action(const Action& a);
    void fill_branch_questions();
    void highlight_decision();
    bool in_main_room() const;
    bundles::AssetBundles& bundle_service() const { return service<bundles::AssetBundles>(); }
};

}  // namespace app
