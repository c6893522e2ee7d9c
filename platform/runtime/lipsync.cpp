/*
 * Plays spoken lines on an audio source and works out which mouth shape belongs to the current
 * moment. A line enters lines_ when play is called and starts at once or through a delayed call.
 * Nothing signals its end: the queries compare the clock with the start time plus the data's
 * length. Ended lines therefore stay in the list until the next play or stop. AudioLipSync is the
 * plain case, with a clip and no mouth keys.
 */
#include "platform/lipsync.h"

#include <algorithm>

namespace engine {

// A clip decides the length; without one the last key does, so the keys must be in time order.
float LipSyncData::length() const {
    if (clip) return clip->length();
    return mouth.empty() ? 0.0f : mouth.back().time;
}

namespace {

template <class Player>
void find_source(Player& p) {
    if (!p.audio_source) p.audio_source = p.object().template get_in_children<AudioSource>();
}

}  // namespace

void LipSyncPlayer::wake() { find_source(*this); }

double LipSyncPlayer::now() const { return runtime().time().exact_time; }

void LipSyncPlayer::play(LipSyncPtr data, float delay) {
    if (!data) {
        log().warning("LipSyncPlayer on \"" + object().name() + "\" was given no lip-sync data");
        return;
    }
    forget_ended();
    const float wait = std::max(0.0f, delay);
    auto line = std::make_shared<Line>(Line{std::move(data), now() + wait});
    lines_.push_back(line);
    if (wait <= 0)
        start_line(*line);
    else
        line->start = invoke([this, line] { start_line(*line); }, wait);
}

void LipSyncPlayer::start_line(Line& line) {
    line.started = true;
    // Replaces the planned time with the real one, because a delayed call may run late and mouth
    // keys count from here.
    line.starts_at = now();
    ++lines_started_;
    if (!line.data->clip) return;
    audio_source->set_clip(line.data->clip);
    audio_source->play();
}

void LipSyncPlayer::stop(bool stop_audio) {
    for (const auto& line : lines_) line->start.cancel();
    lines_.clear();
    if (stop_audio && audio_source) audio_source->stop();
}

bool LipSyncPlayer::Line::speaks(double t) const { return started && t < starts_at + data->length(); }

void LipSyncPlayer::forget_ended() {
    const double t = now();
    // A waiting line does not speak either, so started must be tested too or delayed lines would
    // be dropped.
    std::erase_if(lines_, [t](const auto& l) { return l->started && !l->speaks(t); });
}

bool LipSyncPlayer::is_playing() const {
    const double t = now();
    return std::any_of(lines_.begin(), lines_.end(), [t](const auto& l) { return !l->started || l->speaks(t); });
}

std::vector<std::string> LipSyncPlayer::speaking() const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l->speaks(now())) out.push_back(l->data->name);
    return out;
}

std::string LipSyncPlayer::mouth_shape() const {
    const double t = now();
    // The newest speaking line wins. Within it the last key already reached counts: with keys at
    // 0, 0.2 and 0.5, a moment 0.3 seconds in gives the shape at 0.2.
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (!(*it)->speaks(t)) continue;
        std::string shape;
        for (const MouthKey& k : (*it)->data->mouth)
            if (t - (*it)->starts_at >= k.time) shape = k.shape;
        return shape;
    }
    return {};
}

void AudioLipSync::wake() { find_source(*this); }

void AudioLipSync::play() {
    if (!clip) {
        log().warning("AudioLipSync on \"" + object().name() + "\" has no clip to play");
        return;
    }
    audio_source->set_clip(clip);
    audio_source->play();
}

bool AudioLipSync::is_talking() const {
    const AudioSource* s = audio_source.get();
    // The source may have been given another clip since, and that does not count as talking.
    return clip && s && s->clip() == clip && s->is_playing();
}

}  // namespace engine
