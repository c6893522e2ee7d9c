/*
 * Fills question_array from a shuffled built-in set or from the user's recordings, lets the voice
 * speak an intro if there is one, then asks the first question. Later questions come one for each
 * ask_next(), with questionNum keeping the place between calls. While choosing_ is set, from the
 * start of a choice's routine until its intro is over, further choices are refused.
 */
#include "course/lesson/question_sets.h"

#include <algorithm>
#include <utility>

#include "course/aids/question_clips.h"
#include "course/lesson/references.h"
#include "platform/files.h"

namespace lesson {

// The audio source wins when both are set; the lip sync is used only without one, and with neither
// the clip is dropped.
void QuestionVoice::set_clip(engine::ClipPtr clip) {
    if (auto* source = source_.get()) source->set_clip(std::move(clip));
    else if (auto* lip_sync = lip_sync_.get()) lip_sync->clip = std::move(clip);
}

void QuestionVoice::play() {
    if (auto* source = source_.get()) source->play();
    else if (auto* lip_sync = lip_sync_.get()) lip_sync->play();
}

bool QuestionVoice::is_talking() const {
    if (const auto* source = source_.get()) return source->is_playing();
    if (const auto* lip_sync = lip_sync_.get()) return lip_sync->is_talking();
    return false;
}

QuestionSetPlayer::QuestionSetPlayer(engine::Component& owner, engine::Ref<engine::Object>& next_question_btn,
                                     engine::Ref<engine::Text>& custom_q_panel_text, std::function<void()> next_q)
    : owner_(owner),
      next_question_btn_(next_question_btn),
      custom_q_panel_text_(custom_q_panel_text),
      next_q_(std::move(next_q)) {}

// A second choice while the first is starting would advance the lesson twice and ask two
// questions at once.
void QuestionSetPlayer::choose_set(int k) {
    if (choosing_) return;
    q_type(k);
    // The lesson advances at once, without waiting for the intro or the first question. custom_q()
    // leaves this call to begin_questions(), after the clips have loaded.
    next_q_();
}

void QuestionSetPlayer::q_type(int k) {
    if (choosing_) return;
    owner_.start(q_type_main(k));
}

void QuestionSetPlayer::shuffle_cyclic(std::vector<engine::ClipPtr>& clips, engine::Random& random) {
    // The size becomes an int before 1 is taken off, so an empty array gives -1 and no swaps
    // instead of a huge unsigned index. Ten clips take nine swaps, from slot 9 down to slot 1.
    for (int n = static_cast<int>(clips.size()) - 1; n >= 1; --n)
        std::swap(clips[static_cast<std::size_t>(n)], clips[static_cast<std::size_t>(random.range(0, n))]);
}

engine::Routine QuestionSetPlayer::q_type_main(int k) {
    choosing_ = true;
    // A k outside 0 to 4 picks no set: the clips already in the array are shuffled again and
    // asked.
    if (k >= 0 && k < static_cast<int>(set_count)) {
        // After custom questions the array may be longer than a set; the set fills ten slots.
        const std::span<const engine::ClipPtr> set = sets[static_cast<std::size_t>(k)];
        // A set of seven clips leaves three null slots, which are shuffled in with the rest; a set
        // of twelve is cut to its first ten.
        question_array.assign(set_length, nullptr);
        std::copy_n(set.begin(), std::min(set.size(), set_length), question_array.begin());
    }
    shuffle_cyclic(question_array, owner_.random());
    co_await begin_questions(false);
}

void QuestionSetPlayer::custom_q() {
    if (choosing_) return;
    const std::vector<std::filesystem::path> files = engine::list_files(aids::question_folder(owner_.runtime()));
    if (files.empty()) {
        if (auto* text = custom_q_panel_text_.get()) text->set_text(no_questions_text);
        return;
    }
    get_audio_from_folder.clear();
    for (const auto& f : files) get_audio_from_folder.push_back(f.string());
    owner_.start(custom_q_fetch(files));
}

engine::Routine QuestionSetPlayer::custom_q_fetch(std::vector<std::filesystem::path> files) {
    choosing_ = true;
    // The callback adds clips through this player, so the player must outlive the load. The array
    // is copied only once the load has finished.
    co_await aids::load_question_clips(std::move(files), owner_.log(), 0,
                                       [this](engine::ClipPtr clip) { questions_array_custom.push_back(std::move(clip)); });
    question_array = questions_array_custom;
    co_await begin_questions(true);
}

// The studios' avatar first speaks its intro; the questions start in the first frame it is
// silent. A press room's set waits a frame; its custom questions start at once.
engine::Routine QuestionSetPlayer::begin_questions(bool then_next_q) {
    if (intro_clip) {
        voice.set_clip(*intro_clip);
        co_await engine::next_frame();
        voice.play();
        // The voice gets a frame to begin before its silence is taken for the end of the intro.
        co_await engine::next_frame();
        while (voice.is_talking()) co_await engine::next_frame();
    } else if (!then_next_q) {
        co_await engine::next_frame();
    }
    choosing_ = false;
    ask_next();
    if (then_next_q) next_q_();
}

// The two routines run side by side: the question sounds after about 2 s and the next button
// returns after 6 s, so it cannot be pressed before the question has begun.
void QuestionSetPlayer::ask_next() {
    owner_.start(wait_for_questions());
    owner_.start(wait_for_next_button_appear());
}

// An index past the array asks nothing rather than repeat a question.
engine::Routine QuestionSetPlayer::wait_for_questions() {
    co_await engine::seconds(question_delay_seconds);
    if (questionNum < 0 || questionNum >= static_cast<int>(question_array.size())) co_return;
    voice.set_clip(question_array[static_cast<std::size_t>(questionNum)]);
    co_await engine::next_frame();
    voice.play();
    // Raised after playing, so it is the index of the question to ask next; with ten clips the
    // last one asked is index 9.
    questionNum += 1;
}

engine::Routine QuestionSetPlayer::wait_for_next_button_appear() {
    set_shown(next_question_btn_, false);
    co_await engine::seconds(next_hidden_seconds);
    set_shown(next_question_btn_, true);
}

}  // namespace lesson
