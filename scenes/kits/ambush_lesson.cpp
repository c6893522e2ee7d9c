/*
 * Creates the ambush lesson and its closing panel, which starts hidden and is wired into
 * canvas_exit so that the lesson holds a direct reference to it.
 */
#include "scenes/kits/ambush_lesson.h"

#include "platform/ui.h"
#include "scenarios/presentation/course_crisis_ambush.h"
#include "scenes/kits/videos.h"

namespace kits {

void ambush_lesson(engine::SceneBuilder& s) {
    auto& lesson = s.object("course_crisis_ambush").add<presentation::course_crisis_ambush>();
    engine::Object& exit = hidden(s.object("canvas_exit"));
    exit.add<engine::Canvas>();
    exit.add<engine::Text>().set_text("The reporters have gone. Use the menu button to leave the scene.");
    s.wire(lesson, lesson.canvas_exit, "canvas_exit", exit);
}

}  // namespace kits
