// What the scripted lessons place from tables: panels with their texts, navigation groups holding
// one button each, sound sources holding a generated clip, and avatars' lines from the built-in
// resources.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/audio.h"
#include "platform/lipsync.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "scenes/kits/speech_excerpts.h"
#include "scenes/kits/videos.h"

namespace kits {

template <class L>
struct LessonPanel {
    engine::Ref<engine::Object> L::*field;
    const char* name;
    const char* text = nullptr;   // none: a frame for other parts
    bool shown = false;
};

template <class L>
void lesson_panels(engine::SceneBuilder& s, L& lesson, std::span<const LessonPanel<L>> rows) {
    for (const LessonPanel<L>& row : rows) {
        engine::Object& o = s.object(row.name);
        if (!row.shown) hidden(o);
        if (row.text) o.add<engine::Text>().set_text(row.text);
        s.wire(lesson, lesson.*row.field, row.name, o);
    }
}

// A navigation group: its panel must be placed already; the button is named after its operation.
template <class L>
struct LessonNav {
    engine::Ref<engine::Object> L::*group;
    const char* button;
    void (L::*op)();
};

template <class L>
void lesson_navs(engine::SceneBuilder& s, L& lesson, std::span<const LessonNav<L>> rows) {
    for (const LessonNav<L>& row : rows) button(s, row.button, (lesson.*row.group).get()).bind(lesson, row.op);
}

template <class L>
struct LessonSound {
    engine::Ref<engine::AudioSource> L::*field;
    const char* name;
    float seconds;   // the generated clip's length; 0: no clip
    float volume = 1;
};

template <class L>
void lesson_sounds(engine::SceneBuilder& s, L& lesson, std::span<const LessonSound<L>> rows) {
    for (const LessonSound<L>& row : rows) {
        engine::Object& holder = s.object(row.name);
        auto& source = holder.add<engine::AudioSource>();
        if (row.seconds > 0) source.set_clip(generated_clip(row.name, row.seconds));
        source.volume = row.volume;
        s.wire(lesson, lesson.*row.field, row.name, source);
    }
}

// Lip-sync lines `prefix` + 1 to N of the built-in resources; a line they lack stays empty.
template <std::size_t N>
void resource_lines(engine::SceneBuilder& s, std::array<engine::LipSyncPtr, N>& lines, const std::string& prefix) {
    const engine::Resources* resources = engine::find_resources(s.runtime());
    for (std::size_t i = 0; i < N; ++i) lines[i] = resources ? resources->lipsync(prefix + std::to_string(i + 1)) : nullptr;
}

}  // namespace kits
