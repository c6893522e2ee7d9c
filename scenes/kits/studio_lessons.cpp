/*
 * Builds the two studio interview lessons, one for television and one for radio, from a single
 * template. Each public function fetches the loader's shared clips and names the lesson type, its
 * two clip fields and its texts. The template then adds the component, points it at its clips,
 * builds the intro panel with its button and leaves the questions to question_panel. The clips are
 * shared by address, so they have to outlive the lesson.
 */
#include "scenes/kits/studio_lessons.h"

#include "app/bundles/load_asset_bundle.h"
#include "platform/ui.h"
#include "scenarios/presentation/course_media_qtv.h"
#include "scenarios/presentation/course_media_radio.h"
#include "scenes/kits/question_panel.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

// A studio lesson: its intro panel, its question panel and the studio's two clips, which the
// bundle loader fills for the scene.
template <class L>
void studio_lesson(engine::SceneBuilder& s, const char* name, const engine::ClipPtr* L::*intro,
                   const engine::ClipPtr& intro_clip, const engine::ClipPtr* L::*ending,
                   const engine::ClipPtr& ending_clip, const char* intro_text, const char* closing_text) {
    auto& lesson = s.object(name).add<L>();
    // The lesson gets the address of the loader's pointer, not a copy of it, so a clip that is
    // filled in later is still seen through it.
    lesson.*intro = &intro_clip;
    lesson.*ending = &ending_clip;
    engine::Object& panel = s.object("scene_intro");
    panel.add<engine::Canvas>();
    panel.add<engine::Text>().set_text(intro_text);
    s.wire(lesson, lesson.scene_intro, "scene_intro", panel);
    button(s, "next_q", &panel).bind<presentation::QuestionLesson>(lesson, &L::next_q);
    question_panel(s, lesson, closing_text);
}

}  // namespace

void qtv_lesson(engine::SceneBuilder& s) {
    using L = presentation::course_media_qtv;
    // Has to stay a reference: the lesson keeps addresses inside this object, and a local copy
    // would leave them dangling on return.
    const app::shared_arrays& shared = app::load_asset_bundle::arrays(s.runtime());
    studio_lesson<L>(s, "course_media_qtv", &L::media_intro_qtv, shared.media_intro_qtv, &L::media_ending_qtv,
                     shared.media_ending_qtv,
                     "A television interview: the presenter will ask you eight questions in the studio.",
                     "Well done: that is the end of the interview.");
}

void radio_lesson(engine::SceneBuilder& s) {
    using L = presentation::course_media_radio;
    const app::shared_arrays& shared = app::load_asset_bundle::arrays(s.runtime());
    studio_lesson<L>(s, "course_media_radio", &L::media_intro_radio, shared.media_intro_radio, &L::media_ending_radio,
                     shared.media_ending_radio, "A radio interview: the interviewer will ask you eight questions on air.",
                     "Well done: that is the end of the programme.");
}

}  // namespace kits
