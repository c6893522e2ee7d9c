// The four narrations on the media host and the scene each one plays in.
#include "scenarios/business/course_mindful.h"

namespace business {
namespace {

constexpr std::array<std::string_view, 4> recordings = {
    "/app_media/audio/audio_ally_pally.mp3", "/app_media/audio/audio_forest.mp3",
    "/app_media/audio/audio_garden.mp3", "/app_media/audio/audio_lake.mp3"};

// The workplace scenes borrow two of the mindfulness narrations.
constexpr course_mindful::Narration map[] = {
    {"mind_ally_pally", 0}, {"mws_lake", 0}, {"mind_forest", 1}, {"mind_garden", 2}, {"mws_forest", 2}, {"mind_lake", 3},
};

}  // namespace

std::array<std::string_view, 4> course_mindful::narrations() { return recordings; }
std::span<const course_mindful::Narration> course_mindful::scene_map() { return map; }

}  // namespace business
