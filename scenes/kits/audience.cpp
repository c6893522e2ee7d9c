/*
 * Fills a room with seated or standing avatars when the table has a row for its name. The builder
 * looks up the room, creates each avatar from the built-in resources and places it on a grid
 * computed from its seat number. A room without a row gets no audience group.
 */
#include "scenes/kits/audience.h"

#include <string>

#include "platform/resources.h"

namespace kits {
namespace {

constexpr std::string_view seated = "audience/avatar_seated";
constexpr std::string_view standing = "audience/avatar_standing";

constexpr AudienceRow rows[] = {
    {"classroom", seated, 16},
    {"crisis_family", standing, 6},
    {"interview_room", seated, 3},
    {"presentation_conf", seated, 24},
    {"presentation_meeting", seated, 8},
    {"pub_impromptu", seated, 12},
    {"pub_meeting", seated, 6},
    {"pub_theatre", seated, 48},
    {"ttt_explain_topic", seated, 10},
    {"pub_charity", seated, 24},
};

constexpr int seats_per_row = 8;
constexpr float seat_spacing = 0.9f, row_spacing = 1.2f, row_rise = 0.35f, first_row_distance = 4;

// Rows of seats facing the speaker at the origin, each row a step further back and higher.
engine::Vec3 seat_position(int seat) {
    // Seat 10 falls in row 1, column 2: across is (2 - 3.5) * 0.9 = -1.35, height 0.35 and
    // distance 4 + 1.2 = 5.2.
    const int row = seat / seats_per_row, column = seat % seats_per_row;
    const float across = (static_cast<float>(column) - (seats_per_row - 1) / 2.0f) * seat_spacing;
    return {across, static_cast<float>(row) * row_rise, first_row_distance + static_cast<float>(row) * row_spacing};
}

}  // namespace

std::span<const AudienceRow> audience_rows() { return rows; }

void audience(engine::SceneBuilder& s) {
    const engine::Resources* resources = engine::find_resources(s.runtime());
    if (!resources) return;
    for (const AudienceRow& row : rows) {
        if (row.room != s.name()) continue;
        engine::Object& group = s.object("audience");
        for (int seat = 0; seat < row.seats; ++seat) {
            engine::Object* a = resources->create(s.runtime(), row.avatar);
            // A template that can't be created ends the seating, and avatars already placed stay.
            if (!a) return;
            a->set_name("audience" + std::to_string(seat + 1));
            a->set_parent(&group, false);
            a->transform().set_local_position(seat_position(seat));
            // Seats lie along positive z, so a half turn about y faces the avatars back to the
            // origin.
            a->transform().set_local_euler_angles({0, 180, 0});
        }
    }
}

}  // namespace kits
