// The networking-event lesson: at each of three locations an avatar speaks five lip-synced lines,
// the user answers between them, and a memory quiz of seven questions asks what was said. The
// first location has one of two alternating men, the second and third a woman each. The two
// lessons that run it differ only in how they change location and in their sphere colours.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "course/lesson/memory_quiz.h"
#include "platform/lipsync.h"
#include "scenarios/business/avatar_lines.h"

namespace business {

// A conversation: who speaks it where, its five lines (built-in lip-sync data by prefix and
// number 1..5) and the grid its quiz asks.
struct Conversation {
    int location;                 // 1 to 3
    std::string_view lines_prefix;
    std::span<const lesson::QuizRow> rows;
};

enum class Talk { male1, male2, woman1, woman2 };

// The first man's grid, which the recruitment memory exercise asks as well.
extern const std::array<lesson::QuizRow, 7> male1_rows;

// The four conversations, in the order of `Talk`.
std::span<const Conversation, 4> conversations();

// The male conversation to play after `stored` (the `networking_male` setting; absent reads 0):
// after male 1 comes male 2, after anything else male 1.
Talk male_after(int stored);

class networking_lesson : public lesson::MemoryQuizLesson {
public:
    // Set in the scene.
    engine::Ref<engine::Object> intro_scene, canvas_network_q_to_ask, canvas_network_tips, nav_buttons_main,
        next_question, eye_contact_cube, eye_contact_plane, finish_scene, finish_complete_scene, button_exit1,
        button_exit2, button_exit3;

    // Found at load: the avatar groups and lip-sync players of the three locations, and the current ones.
    engine::Ref<engine::Object> people_set1, people_set2, people_set3, people_set;
    engine::Ref<engine::LipSyncPlayer> lipsync_script1, lipsync_script2, lipsync_script3, lipsync_script;
    std::array<engine::LipSyncPtr, 5> lipsync_data;

    // The scene's eye contact, told the group that shows the partner of each conversation taken
    // and the partner's player; none set, none told.
    std::function<void(const engine::Ref<engine::Object>& group, const engine::Ref<engine::LipSyncPlayer>& partner)>
        listen_to;

    int scene = 1;   // the location, 1 to 3
    int male = 1;    // the male conversation played at location 1

    void next_sentence() { press_next(); }
    void networking_event2();
    void networking_event3();
    void move_location() { start_conversation(Talk::woman1); }
    void move_location2() { start_conversation(Talk::woman2); }
    void fade_out_fn_networking();

    // Line n (1 to 5) of the current conversation on the current player, after `seconds`.
    void say_line(int n, float seconds) { business::say_line(lipsync_script, lipsync_data, n, seconds); }
    void stop_lines() { business::stop_lines(lipsync_script, lipsync_data); }
    // Step 17: the end panel at the last location, else the fade to the next one.
    void leave_location();
    // At the darkest point of the fade: the next location.
    void arrive();

    void begin() override { start(load_assets()); }

    static const lesson::StepTable& step_table();

protected:
    // The quiz grids of the four conversations with this lesson's sphere colours, in `Talk` order.
    networking_lesson(std::string_view anchor, std::span<const lesson::MemoryQuizData, 4> quizzes);

    // The environment objects at load, and the change of environment on arriving at `location`.
    virtual void find_environment() = 0;
    virtual void place_environment(int location) = 0;

private:
    engine::Routine load_assets();
    engine::Routine wait_for_ending();
    void arrive_at(int location);
    void take_conversation(Talk talk);
    void start_conversation(Talk talk);

    std::string_view anchor_;
    std::span<const lesson::MemoryQuizData, 4> quizzes_;
};

// Anchored on "museum", which it moves from location to location.
class course_networking : public networking_lesson {
public:
    engine::Ref<engine::Object> env_location;
    course_networking();

protected:
    void find_environment() override;
    void place_environment(int location) override;
};

// Anchored on "env_network1"; it switches between "env_network1".."env_network3".
class course_sales_networking : public networking_lesson {
public:
    engine::Ref<engine::Object> env1, env2, env3;
    course_sales_networking();

protected:
    void find_environment() override;
    void place_environment(int location) override;
};

}  // namespace business
