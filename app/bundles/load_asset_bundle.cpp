/*
 * Fetches course bundles and puts their content into the active scene. start_download_fn starts a
 * coroutine for each wanted course row; download_links queues the early ones in the main room, and
 * DownloadAndCache_SUB waits for the cache, the transfer and a free bundle_sub before it runs the
 * row's placement group. bundle_sub is the one slot the placement steps read from, so course
 * bundles are handled one after another. No placement row names the main room, so there a bundle
 * is only taken and released again while progress is shown. Scene bundles go their own way through
 * scene_download.
 */
#include "app/bundles/load_asset_bundle.h"

#include <algorithm>

#include "app/branding/client_domains.h"
#include "app/branding/company_script.h"
#include "app/bundles/download_info_highlight.h"
#include "app/bundles/placement.h"
#include "platform/config.h"
#include "platform/rounding.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace app {
namespace {

constexpr std::string_view main_room = "main_room_1";

// The client editions whose users never see the download highlight (their domains are build
// settings, by client).
constexpr std::string_view highlight_excluded_clients[] = {"quenby", "halvorn", "quintera"};

bool has_client_domain(const engine::Config& config, const std::string& email) {
    return std::any_of(std::begin(highlight_excluded_clients), std::end(highlight_excluded_clients),
                       [&](std::string_view client) { return branding::in_client_domain(config, client, email); });
}

}  // namespace

bool load_asset_bundle::in_main_room() const { return scenes().active_name() == main_room; }

void load_asset_bundle::begin() {
    // Outside the main room the downloads start at once; inside it, frame starts them when
    // download_trigger is hidden.
    if (!in_main_room()) start_download_fn();
}

void load_asset_bundle::frame() {
    if (!in_main_room()) return;
    const bool trigger_shown = download_trigger->shown();
    // The flag makes one start per hiding of the trigger: it is set here and cleared only when the
    // trigger is shown again, so the frames in between start nothing.
    if (!trigger_shown && code_trig_initial == 0) {
        code_trig_initial = 1;
        start_download_fn();
    } else if (trigger_shown && code_trig_initial == 1) {
        code_trig_initial = 0;
    }
}

void load_asset_bundle::start_download_fn() {
    // A course scene takes only the bundles that can place something in it; the introduction
    // room takes them all, as its environment comes from whichever bundle arrives first.
    const std::string& scene = scenes().active_name();
    const bool every_bundle = scene == main_room || scene == "introduction";
    for (const CourseBundle& row : course_bundles)
        if (every_bundle || group_has_row(row.group, scene)) start(download_links(row));
}

engine::Routine load_asset_bundle::download_links(const CourseBundle& row) {
    if (in_main_room()) {
        // Counts the main-room requests of this component and is not reset here. The first request
        // and those from the fifth on go straight through; only the second to the fourth can wait.
        const int n = ++download_num;
        if (n >= 2 && n <= 4) {
            // The second request waits for a finished download, the third and fourth each for
            // the one before them to go on.
            const std::string waiting = "Downloading " + std::to_string(n - 1);
            // download_trig_order starts at 1. When some download sets download_complete, the
            // second request passes, raises the order to 2 and clears the flag; the third then
            // passes on order 2 and raises it to 3, which lets the fourth through.
            while (download_complete != 1 && (n == 2 || download_trig_order != n - 1)) {
                log().info(waiting);
                co_await engine::next_frame();
            }
            ++download_trig_order;
            download_complete = 0;
        }
    }
    start_request(row);
}

void load_asset_bundle::start_request(const CourseBundle& row) {
    start(DownloadAndCache_SUB(row, bundle_address(config(), row.bundle)));
    // For these two codes the client edition is applied once more in the main room, right after
    // the request is started and without waiting for its bundle.
    if ((row.code != "jox" && row.code != "qnt") || !in_main_room()) return;
    if (engine::Object* hub = runtime().find("EventHub"))
        if (auto* edition = hub->get<branding::company_script>()) edition->begin();
}

engine::Routine load_asset_bundle::wait_for_cache(const std::string& address) {
    const double since = time().exact_time;
    bool reported = false;
    while (!bundle_service().cache_ready()) {
        if (!reported && time().exact_time - since >= cache_wait_report_seconds) {
            reported = true;
            log().error("The bundle cache is not ready after " + std::to_string(static_cast<int>(cache_wait_report_seconds)) +
                        " s; the download of " + address + " keeps waiting");
        }
        co_await engine::next_frame();
    }
}

// The address is a copy held in this coroutine's frame, because wait_for_cache keeps a reference
// to it across frames. The row stays a reference, so it must come from the static table.
engine::Routine load_asset_bundle::DownloadAndCache_SUB(const CourseBundle& row, std::string address) {
    engine::Routine cache_wait = wait_for_cache(address);
    co_await cache_wait;
    const std::shared_ptr<bundles::BundleRequest> req = bundle_service().load(address, version);
    log().info(address);
    if (in_main_room()) {
        engine::Routine ticks = progress_ticks(req);
        co_await ticks;
    }
    // Plain pointers in the awaited conditions: the request lives in this frame.
    bundles::BundleRequest* transfer = req.get();
    co_await engine::until([transfer] { return transfer->done(); });
    if (req->failed()) {
        log().error(req->error());
        // A failure also counts as complete; otherwise the second request would go on waiting for
        // some other download to finish.
        download_complete = 1;
        co_return;
    }
    while (bundle_sub) co_await engine::next_frame();
    // Nothing suspends between seeing the slot empty and filling it here, so two finished
    // downloads cannot both take it.
    bundle_sub = req->take();
    log().info(bundle_sub->name());
    load_content_for_all_courses();
    run_placement_group(row.group);
    // The bundle stays in the slot for ten more frames after placement; the reset then lets the
    // next waiting download in.
    co_await engine::frames(10);
    bundle_sub.reset();
    download_complete = 1;
}

engine::Routine load_asset_bundle::progress_ticks(const std::shared_ptr<bundles::BundleRequest>& req) {
    int trigger_download_desc = 0;
    // A request that is done within this first 0.1 second shows no percentage and never closes the
    // canvases.
    co_await engine::seconds(0.1f);
    while (!req->done()) {
        // Repeated on each pass, because another download that finishes meanwhile opens the
        // canvases again.
        set_canvases_receiving(false);
        // The sign appears from the second pass on, about 0.3 seconds after the start, so a short
        // download does not show it.
        if (trigger_download_desc >= 1) {
            downloading_sub_desc->set_active(true);
            if (download_num >= 2) course_menu_back_to_main();
        }
        ++trigger_download_desc;
        // Halves go to the even number: a progress of 0.125 is 12.5 and shows as 12%, while 0.375
        // is 37.5 and shows as 38%.
        const int percent = engine::round_half_even(static_cast<double>(req->progress() * 100.0f));
        Text_downloading_sub->get<engine::Text>()->set_text(std::to_string(percent) + "%");
        co_await engine::seconds(0.2f);
    }
    downloading_sub_desc->set_active(false);
    set_canvases_receiving(true);
    highlight_decision();
}

void load_asset_bundle::set_canvases_receiving(bool on) {
    for (const auto* canvas : {&main_canvas, &canvas_jox, &canvas_hvn, &canvas_edu, &canvas_qnt})
        (*canvas)->get<engine::Canvas>()->pointer_receiver = on;
}

void load_asset_bundle::highlight_decision() {
    const std::string email = settings().get_string("user_email");
    if (email.size() < 9) return;
    if (!download_info_highlight || has_client_domain(config(), email)) return;
    const std::string first_code = settings().get_string_array("business_code_string", 7)[0];
    if (first_code.size() >= 5 && first_code.substr(2, 3) == "jox") return;
    if (settings().get_int("show_download_info_panels") == 0) download_info_highlight->start_panel_change();
    // Reached only by users who may see the highlight. The early returns above leave the setting
    // alone, so being excluded does not use up the one showing.
    settings().set_int("show_download_info_panels", 1);
}

void load_asset_bundle::load_content_for_all_courses() {
    // The introduction room requests all the course bundles, so the flag lets only the first to
    // arrive create the environment. It is set after the first bundle in other scenes too.
    if (stop_duplicate_inst == 0 && scenes().active_name() == "introduction") bundle_sub->create(runtime(), "all_intro_env");
    stop_duplicate_inst = 1;
}

void load_asset_bundle::run_placement_group(std::string_view group) {
    for (const PlacementRow& row : placement_rows()) {
        if (row.group != group || scenes().active_name() != row.scene) continue;
        for (const Action& a : row.actions) run_action(a);
    }
}

void load_asset_bundle::run_action(const Action& a) {
    switch (a.act) {
    case Act::create:
        bundle_sub->create(runtime(), a.object);
        return;
    case Act::scene_bundle:
        // The enumeration value is the index into scene_bundles. The scene loads in its own
        // coroutine while the row's next actions run on, so they cannot count on it being there.
        start(scene_download(scene_bundles[static_cast<std::size_t>(a.scene_bundle)]));
        return;
    case Act::fill_branch_questions:
        fill_branch_questions();
        return;
    case Act::fill: break;
    }
    shared_arrays& shared = arrays(*this);
    // The arrays of one fill may differ in length. The longest sets the number of rounds, and a
    // shorter one is passed over once its slots are used up.
    std::size_t longest = 0;
    for (const Slots& s : a.fill) longest = std::max(longest, s.clips ? s.clips(shared).size() : s.slides(shared).size());
    for (std::size_t i = 0; i < longest; ++i)
        for (const Slots& s : a.fill) {
            // Prefix "Eye_Contact" with first 1 gives "Eye_Contact1" for slot 0 and "Eye_Contact2"
            // for slot 1. A fixed list is taken by position, before any numbering.
            const std::string name = i < s.fixed.size() ? std::string(s.fixed[i])
                                                        : std::string(s.prefix) + std::to_string(s.first + static_cast<int>(i)) + std::string(s.suffix);
            // A name the bundle does not hold leaves the slot as it was.
            if (s.clips) {
                auto slots = s.clips(shared);
                if (i >= slots.size()) continue;
                if (auto clip = bundle_sub->audio_clip(name)) slots[i] = clip;
            } else {
                auto slots = s.slides(shared);
                if (i >= slots.size()) continue;
                if (auto slide = bundle_sub->texture(name)) slots[i] = slide;
            }
        }
}

void load_asset_bundle::fill_branch_questions() {
    auto& slots = arrays(*this).sal_branch_avatar_questions;
    // The first three slots belong to "sal_intro0" to "sal_intro2" by number, so a missing one
    // leaves its own slot alone and does not shift the others.
    for (std::size_t i = 0; i < 3; ++i)
        if (auto clip = bundle_sub->audio_clip("sal_intro" + std::to_string(i))) slots[i] = clip;
    // From slot 3 on the clips are packed in the order the bundle lists them: next moves only when
    // a clip was found, and at most branch_question_cap are taken.
    std::size_t next = 3;
    for (const std::string& name : bundle_sub->asset_names()) {
        if (next >= 3 + branch_question_cap) break;
        if (!is_branch_question_name(name)) continue;
        if (auto clip = bundle_sub->audio_clip(name)) slots[next++] = clip;
    }
}

engine::Routine load_asset_bundle::scene_download(const SceneBundleRow& row) {
    engine::Ref<engine::Object> scene_intro;
    if (row.hides_scene_intro) {
        scene_intro = runtime().find("Canvas_scene_intro");
        if (scene_intro) scene_intro->set_active(false);
    }
    const std::shared_ptr<bundles::BundleRequest> req = bundle_service().load(bundle_address(config(), row.bundle), scene_bundle_version);
    bundles::BundleRequest* transfer = req.get();
    co_await engine::until([transfer] { return transfer->done(); });
    if (req->failed()) {
        log().error("WWW download had an error:" + req->error());
        co_return;
    }
    // Held in a local rather than in bundle_sub, so a scene bundle neither waits for the course
    // bundle in the slot nor keeps the next one out.
    std::shared_ptr<bundles::Bundle> bundle = req->take();
    const auto paths = bundle->scene_paths();
    if (paths.empty()) {
        log().error("The scene bundle " + bundle->name() + " holds no scene");
        co_return;
    }
    log().info(paths.front());
    co_await engine::next_frame();
    bundle->add_scene(runtime(), paths.front());
    // The bundle is kept for ten frames after its scene is added, and only then released and the
    // download message hidden.
    co_await engine::frames(10);
    bundle.reset();
    if (engine::Object* message = runtime().find("download_message_lecture")) message->set_active(false);
    if (scene_intro) scene_intro->set_active(true);
}

}  // namespace app
