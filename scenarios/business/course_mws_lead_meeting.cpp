/*
 * Loads the four spoken lines and finds their speakers, then plays the introductions in turn when
 * the steps ask for them. load_assets() fills the references that wait_for_avatar_intros() later
 * turns into cues, so it has to finish first.
 */
#include "scenarios/business/course_mws_lead_meeting.h"

#include <string>

#include "course/lesson/references.h"
#include "platform/resources.h"
#include "scenarios/business/found_part.h"
#include "scenarios/business/timed_sequence.h"

namespace business {
namespace {

using L = course_mws_lead_meeting;

struct Introduction {
    engine::Ref<engine::LipSyncPlayer> L::*speaker;
    std::size_t item;   // the meeting line, 1 to 4
    float wait;
};

// Speaking order, which is not the order of the lines: the second speaker, eng_woman1, says
// meeting4 and the fourth, eng_woman2, says meeting2.
constexpr Introduction introductions[] = {
    {&L::lipsync_script1, 1, 8},
    {&L::lipsync_script2, 4, 9},
    {&L::lipsync_script3, 3, 9},
    {&L::lipsync_script4, 2, 10},
};

constexpr float line_delay = 1;

}  // namespace

course_mws_lead_meeting::course_mws_lead_meeting() : Lesson(step_table(), "next_section_fn") {}

engine::Routine course_mws_lead_meeting::load_assets() {
    co_await wait_for_anchor("eng_woman1");
    if (const auto* resources = engine::find_resources(runtime()))
        for (std::size_t k = 0; k < lipsync_data.size(); ++k)
            lipsync_data[k] = resources->lipsync("english/audio/meeting" + std::to_string(k + 1));
    lipsync_script1 = found_part<engine::LipSyncPlayer>(runtime(), "eng_man1");
    lipsync_script2 = found_part<engine::LipSyncPlayer>(runtime(), "eng_woman1");
    lipsync_script3 = found_part<engine::LipSyncPlayer>(runtime(), "eng_man2");
    lipsync_script4 = found_part<engine::LipSyncPlayer>(runtime(), "eng_woman2");
    avatars = runtime().find("avatars_mws_meeting");
    // Hidden after the speakers have been looked up; step 0 shows the group again.
    lesson::set_shown(avatars, false);
    lesson::set_shown(text_intro_scene, true);
    lesson::set_shown(text_begin, true);
}

engine::Routine course_mws_lead_meeting::wait_for_avatar_intros() {
    std::vector<Cue> cues;
    // Items count from 1 and the array from 0, so item 4 takes lipsync_data[3].
    for (const Introduction& i : introductions)
        cues.push_back({.player = this->*i.speaker, .line = lipsync_data[i.item - 1], .line_delay = line_delay, .wait = i.wait});
    co_await play_sequence(1, std::move(cues));
    // The step that starts the introductions hides both buttons, so the routine itself has to move
    // the lesson on.
    next();
}

}  // namespace business
