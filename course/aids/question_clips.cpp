/*
 * Decodes the question files one after another inside a routine and hands each clip to the
 * caller's callback as soon as it is ready.
 */
#include "course/aids/question_clips.h"

#include "platform/audio_files.h"

namespace aids {

std::filesystem::path question_folder(const engine::Runtime& rt) { return rt.data_folder() / "questions"; }

engine::Routine load_question_clips(std::vector<std::filesystem::path> files, engine::Log& log, std::size_t limit,
                                    std::function<void(engine::ClipPtr)> loaded) {
    std::size_t count = 0;
    for (const std::filesystem::path& file : files) {
        // Only decoded clips count: with a limit of 7 and two bad files among the first nine, all
        // nine are tried.
        if (limit > 0 && count == limit) break;
        co_await engine::next_frame();
        engine::ClipResult clip = engine::decode_mp3(file, max_question_seconds);
        if (!clip) {
            log.warning(clip.error);
            continue;
        }
        ++count;
        loaded(std::move(clip.clip));
    }
}

}  // namespace aids
