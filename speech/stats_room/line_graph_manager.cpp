/*
 * Fetches the user's past results and draws one metric as a line that grows from point to point. A
 * request clears the old graph, waits for the reply, turns the chosen metric into heights and
 * starts a drawing routine that runs over many frames. Everything drawn hangs under one holder
 * object, so destroying the holder removes the whole graph. The routine uses that holder and must
 * be stopped before it goes.
 */
#include "speech/stats_room/line_graph_manager.h"

#include "platform/rounding.h"
#include "platform/config.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "speech/stats_room/stats_replies.h"

namespace speech {
namespace {

// What tells one graph from another; top is the value drawn at full graph height.
struct Metric {
    const char* graph_parent;   // the room object the graph hangs under
    int PastResult::*value;
    float top;
};

// Indexed by canvas_select, so the order is fixed by the callers' numbers.
constexpr Metric metrics[] = {
    {"eye_contact", &PastResult::eye_contact, 10},
    {"volume", &PastResult::volume, 100},
    {"hesitation", &PastResult::hesitation, 10},
    {"pace", &PastResult::pace, 250},
};

// Labels under the x axis: every point up to this many, every second one beyond.
constexpr std::size_t all_labels_up_to = 15;
// How far below the origin the labels hang.
constexpr float label_drop = 0.18f;

// Copies `original` under the graph's holder at `at`, shown.
engine::Object* place(engine::Runtime& rt, engine::Object& original, engine::Object& holder, engine::Vec3 at) {
    engine::Object* made = rt.copy(original, &holder);
    // The copy can fail, so callers must test the result for null.
    if (!made) return nullptr;
    made->transform().set_position(at);
    made->set_active(true);
    return made;
}

}  // namespace

void LineGraphManager::get_user_data_server(int canvas_select) {
    // Comes before the range check and the request, so the old graph also goes when either of them
    // fails.
    clear_graph();
    if (canvas_select < 0 || canvas_select >= static_cast<int>(std::size(metrics))) {
        log().error("No progress graph " + std::to_string(canvas_select));
        return;
    }
    // Stored only once it is in range, because build() and show_graph() index metrics with it
    // unchecked.
    score_canvas = canvas_select;
    start(fetch_and_draw());
}

engine::Routine LineGraphManager::fetch_and_draw() {
    web::Request r = service<web::Client>().post(config().learning_platform_host + "/resources/get_user_special_info",
                                                 {{"user_email", settings().get_string("user_email")}});
    co_await r;
    if (r.failed()) {
        log().warning(r.error());
        co_return;
    }
    results_user_data = r.text();
    // score_canvas is read only now: if another graph was chosen during the wait, that later
    // choice is drawn.
    build();
}

void LineGraphManager::build() {
    if (!settings().has("user_email")) return;
    const std::vector<PastResult> results = parse_past_results(results_user_data, log());
    const Metric& metric = metrics[score_canvas];
    graphDataPlayer1.clear();
    highestValue = metric.top;
    // results[0] exists only when there is history. Seconds become whole minutes by integer
    // division: 3599 shows 59.
    if (!results.empty())
        total_vr_time_txt->set_text("Total time in VR: " +
                                    std::to_string(engine::round_half_even(results[0].total_time_in_app) / 60) +
                                    " minutes");
    for (const PastResult& r : results) graphDataPlayer1.push_back(static_cast<float>(r.*metric.value));
    show_graph();
}

void LineGraphManager::clear_graph() {
    // Stopped first, because a routine resumed after the destroy would place its copies under a
    // holder that is gone.
    drawing_.stop();
    if (engine::Object* h = holder.get()) runtime().destroy(*h);
    holder = nullptr;
}

void LineGraphManager::show_graph() {
    // Cleared again, since an earlier reply may have started a graph after the request cleared the
    // area.
    clear_graph();
    // Also guards draw(), which takes points.front() and needs at least one point.
    if (graphDataPlayer1.empty()) return;
    engine::Object* made = runtime().copy(*HolderPrefb);
    if (!made) return;
    made->transform().set_position(engine::Vec3::zero());
    // If the room object is not found, the holder stays without a parent.
    if (engine::Object* parent = runtime().find(metrics[score_canvas].graph_parent)) made->set_parent(parent);
    made->set_name("h2");
    made->set_active(true);
    holder = *made;

    const std::size_t n = graphDataPlayer1.size();
    // Up to six points stand one unit apart; more share graph_width evenly.
    const float gap = n <= 6 ? 1.0f : graph_width / static_cast<float>(n);
    const engine::Vec3 o = origin->transform().position();
    std::vector<engine::Vec3> points;
    // k + 1 keeps the first point one gap away from the axis. An eye contact of 5 with a top of 10
    // lies at half of graph_height.
    for (std::size_t k = 0; k < n; ++k)
        points.push_back({o.x + static_cast<float>(k + 1) * gap, o.y + graphDataPlayer1[k] / highestValue * graph_height, o.z});
    // The handle is kept so that clear_graph() can stop the drawing halfway.
    drawing_ = start(draw(std::move(points)));
}

void LineGraphManager::add_label(int k, std::size_t points, float x) {
    const bool every_point = points <= all_labels_up_to;
    if (!every_point) {
        // count_trigger flips at each point of a long graph: at 0 the point gets its label, at 1
        // it is skipped.
        const bool skip = count_trigger % 2 != 0;
        count_trigger = skip ? 0 : 1;
        if (skip) return;
    }
    const engine::Vec3 o = origin->transform().position();
    engine::Object* label = place(runtime(), *xLineNumber, *holder, {x, o.y - label_drop, o.z});
    if (!label) return;
    if (auto* text = label->get<engine::Text>()) {
        text->set_text(std::to_string(k + 1));
        // Labels spaced further apart have room for the larger size.
        text->font_size = every_point ? 25 : 30;
    }
}

// Takes the points by value because the routine lives on over many frames after show_graph() has
// returned.
engine::Routine LineGraphManager::draw(std::vector<engine::Vec3> points) {
    // The first point is also the start, so its own segment has no length and just gets its
    // marker.
    engine::Vec3 from = points.front();
    for (std::size_t k = 0; k < points.size(); ++k) {
        const engine::Vec3 to = points[k];
        engine::Object* moving = place(runtime(), *pointer, *holder, from);
        add_label(static_cast<int>(k), points.size(), to.x);
        engine::Object* line_obj = place(runtime(), *linerenderer, *holder, from);
        if (!moving || !line_obj) co_return;
        line_obj->set_name(std::to_string(k));
        engine::Ref<engine::LineRenderer> line(line_obj->get<engine::LineRenderer>());
        line->material = bluemat;
        line->start_width = line->end_width = lrWidth;
        // Both ends begin at the previous point; the second then follows the mover.
        line->positions = {from, from};
        engine::Ref<engine::Object> mover(*moving);
        while (engine::distance(mover->transform().position(), to) > arrival_distance) {
            // The step is scaled by the frame time, so the line grows at the same speed at any
            // frame rate.
            const engine::Vec3 at = engine::move_towards(mover->transform().position(), to, draw_speed * time().delta);
            mover->transform().set_position(at);
            line->positions[1] = at;
            co_await engine::next_frame();
        }
        // The loop ends within arrival_distance of the point, so the line end and the mover are
        // set exactly on it.
        line->positions[1] = to;
        mover->transform().set_position(to);
        // A missing marker does not stop the drawing, unlike a missing mover or line.
        if (engine::Object* marker = place(runtime(), *pointerRed, *holder, to))
            marker->transform().set_rotation(pointerRed->transform().rotation());
        from = to;
        co_await engine::next_frame();
    }
}

}  // namespace speech
