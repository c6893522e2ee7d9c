// The five culture tours: how many locations each has and when it ends.
#include "scenarios/business/course_eng_culture.h"

namespace business {
namespace {

constexpr course_eng_culture::Tour tour_table[] = {
    {"culture_room_cotswolds", 8, 7}, {"culture_room_cornwall", 9, 8}, {"culture_room_london", 10, 9},
    {"culture_room_ox_camb", 8, 7},   {"culture_room_lake", 10, 9},
};

}  // namespace

std::span<const course_eng_culture::Tour> course_eng_culture::tours() { return tour_table; }

}  // namespace business
