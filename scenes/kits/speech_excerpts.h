// The historic speeches that lessons play: each excerpt a source of its own holding a generated
// clip, with its play button on its speaker's panel.
#pragma once

#include <span>

#include "platform/audio.h"
#include "platform/ui.h"
#include "scenes/kits/videos.h"

namespace kits {

// A silent clip of `seconds` at a low rate: the scene content stands in for the recording.
engine::ClipPtr generated_clip(const char* name, float seconds);

template <class L>
struct Excerpt {
    engine::Ref<engine::AudioSource> L::*field;
    const char* name;
    float seconds;
    void (L::*play)();
    const char* button;
    engine::Ref<engine::Object> L::*panel;
};

// Places each row; the panels must be placed already.
template <class L>
void excerpts(engine::SceneBuilder& s, L& lesson, std::span<const Excerpt<L>> rows) {
    for (const Excerpt<L>& e : rows) {
        kits::button(s, e.button, (lesson.*e.panel).get()).bind(lesson, e.play);
        engine::Object& holder = s.object(e.name);
        auto& source = holder.add<engine::AudioSource>();
        source.set_clip(generated_clip(e.name, e.seconds));
        s.wire(lesson, lesson.*e.field, e.name, source);
    }
}

}  // namespace kits
