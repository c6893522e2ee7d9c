// A lesson acts on the references set in its scene through these: one that points at nothing is
// left alone, with nothing logged.
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace lesson {

inline void set_shown(const engine::Ref<engine::Object>& o, bool shown) {
    if (auto* target = o.get()) target->set_active(shown);
}

inline void stop_source(const engine::Ref<engine::AudioSource>& s) {
    if (auto* source = s.get()) source->stop();
}

// A speaker's excerpt: it plays from its start and the speaker's other excerpt stops.
inline void play_excerpt(const engine::Ref<engine::AudioSource>& excerpt, const engine::Ref<engine::AudioSource>& other) {
    stop_source(other);
    if (auto* source = excerpt.get()) source->play();
}

}  // namespace lesson
