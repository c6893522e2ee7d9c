// Leading a meeting: four colleagues introduce themselves with lip-synced lines, then the user
// leads the meeting and may record, replay and publish the speech on the record-button panel,
// which the scene puts beside the lesson.
#pragma once

#include <array>

#include "course/lesson/lesson.h"
#include "platform/lipsync.h"

namespace business {

class course_mws_lead_meeting : public lesson::Lesson {
public:
    // Set in the scene; the last four are the panel's buttons.
    engine::Ref<engine::Object> text_intro_scene, text_avatars_intro, text_after_intro, text_after_pres,
        text_exit_scene, text_begin, text_next, text_finish, text_exit;

    // Found at load.
    engine::Ref<engine::Object> avatars;
    engine::Ref<engine::LipSyncPlayer> lipsync_script1, lipsync_script2, lipsync_script3, lipsync_script4;
    std::array<engine::LipSyncPtr, 4> lipsync_data;   // "english/audio/meeting" 1 to 4

    course_mws_lead_meeting();

    void next_section_fn() { press_next(); }
    void start_introductions() { start(wait_for_avatar_intros()); }

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();

private:
    engine::Routine load_assets();
    engine::Routine wait_for_avatar_intros();
};

}  // namespace business
