// The progress graph: past analysed speeches fetched from the learning platform and drawn, one
// segment a frame, as a line graph of one metric in the room.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace speech {

class LineGraphManager : public engine::Component {
public:
    // The graph area.
    static constexpr float graph_width = 6.5f, graph_height = 3;
    static constexpr float draw_speed = 20, arrival_distance = 0.2f;

    // Set in the scene: templates copied for each graph, the line material and the origin.
    engine::Ref<engine::Object> linerenderer, pointer, pointerRed, HolderPrefb, xLineNumber;
    std::shared_ptr<engine::Material> bluemat;
    engine::Ref<engine::Object> origin;
    engine::Ref<engine::Text> total_vr_time_txt;
    float lrWidth = 0.07f;

    engine::Ref<engine::Object> holder;
    std::vector<float> graphDataPlayer1;
    float highestValue = 0;
    int dataGap = 1;
    int count_trigger = 0;
    int score_canvas = 0;   // 0 eye contact, 1 volume, 2 hesitation, 3 pace
    std::string results_user_data;

    void get_user_data_server(int canvas_select);

private:
    engine::Routine fetch_and_draw();
    void build();
    void show_graph();
    void clear_graph();
    engine::Routine draw(std::vector<engine::Vec3> points);
    void add_label(int k, std::size_t points, float x);

    engine::RoutineHandle drawing_;
};

}  // namespace speech
