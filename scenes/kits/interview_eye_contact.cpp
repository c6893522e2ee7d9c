/*
 * Builds the eye-contact exercise as one tree under a host object and wires its parts into the
 * exercise component. The gaze target reports to the exercise when a look enters and leaves it,
 * the start and end buttons share one operation, and the result plane carries the two score texts.
 * The interviewer, target, end button and result plane begin inactive.
 */
#include "scenes/kits/interview_eye_contact.h"

#include "platform/ui.h"
#include "speech/eye_contact_interview.h"

namespace kits {

using speech::course_int_gen_eye_contact;

void interview_eye_contact(engine::SceneBuilder& s) {
    engine::Object& host = s.object("course_int_gen_eye_contact");
    auto& exercise = host.add<course_int_gen_eye_contact>();

    // The interview script shows the interviewer; timing starts then.
    engine::Object& interviewer = s.object("interviewer_eye_contact", &host);
    interviewer.set_active(false);
    s.wire(exercise, exercise.interviewer_eye_contact, "interviewer_eye_contact", interviewer);

    engine::Object& target = s.object("eye_contact_obj", &host);
    auto& gaze = target.add<engine::GazeTarget>();
    // The lambdas capture this Ref by value, so they hold nothing that goes out of scope when the
    // function returns.
    engine::Ref<course_int_gen_eye_contact> ref(exercise);
    gaze.on_enter.push_back([ref] { ref->eye_contact_box(); });
    gaze.on_exit.push_back([ref] { ref->eye_contact_box_NOT(); });
    target.set_active(false);
    s.wire(exercise, exercise.eye_contact_obj, "eye_contact_obj", target);

    // Each tuple's member pointer picks the field to wire; only button_start begins active.
    for (auto [field, name, shown] : {std::tuple{&course_int_gen_eye_contact::button_start, "button_start", true},
                                      std::tuple{&course_int_gen_eye_contact::button_end, "button_end", false}}) {
        engine::Object& o = s.object(name, &host);
        o.add<engine::Button>().bind(exercise, &course_int_gen_eye_contact::eye_contact_active_obj);
        o.set_active(shown);
        s.wire(exercise, exercise.*field, name, o);
    }
    s.object("eye_contact_active_plane", &host).add<engine::Button>().bind(exercise, &course_int_gen_eye_contact::eye_contact_active_plane);

    engine::Object& plane = s.object("eye_contact_plane", &host);
    plane.add<engine::Canvas>();
    plane.set_active(false);
    s.wire(exercise, exercise.eye_contact_plane, "eye_contact_plane", plane);
    // Both texts are children of the plane, so they appear and vanish with it.
    s.wire(exercise, exercise.Text_eye_stats_score, "Text_eye_stats_score",
           s.object("Text_eye_stats_score", &plane).add<engine::Text>());
    s.wire(exercise, exercise.Text_eye_stats, "Text_eye_stats", s.object("Text_eye_stats", &plane).add<engine::Text>());
}

}  // namespace kits
