/*
 * Sets up a narration and a sound toggle that share one host object and one voice source, with a
 * pause button and a resume button that call the toggle.
 */
#include "scenes/kits/mindful_narration.h"

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenarios/business/course_mindful.h"
#include "scenes/kits/videos.h"

namespace kits {

void mindful_narration(engine::SceneBuilder& s) {
    using Toggle = business::mind_sound_toggle;
    engine::Object& host = s.object("mindful_narration");
    auto& narration = host.add<business::course_mindful>();
    auto& toggle = host.add<Toggle>();
    auto& voice = s.object("admin_voice").add<engine::AudioSource>();
    s.wire(narration, narration.admin_voice, "admin_voice", voice);
    // Must be the narration's own source, or the toggle would act on a different voice.
    s.wire(toggle, toggle.narrated_audio, "admin_voice", voice);
    engine::Button& pause = button(s, "icon_turn_on");
    pause.bind(toggle, &Toggle::turn_on_fn);
    s.wire(toggle, toggle.icon_turn_on, "icon_turn_on", pause.object());
    engine::Button& resume = button(s, "icon_turn_off");
    // The pause icon alone shows at first.
    hidden(resume.object());
    resume.bind(toggle, &Toggle::turn_off_fn);
    s.wire(toggle, toggle.icon_turn_off, "icon_turn_off", resume.object());
}

}  // namespace kits
