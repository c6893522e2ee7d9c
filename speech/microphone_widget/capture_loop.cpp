// The capture: a looping one-second clip read in halves as each half is written, every half
// becoming one block for the recogniser, the level readers and the playback list.
#include <algorithm>
#include <cmath>

#include "platform/microphone.h"
#include "speech/loudness.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace speech {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The peak is the larger of the lowest sample's magnitude and the highest sample, so samples from
// -0.6 to 0.3 give 0.6. The list must not be empty, as both iterators are dereferenced.
float peak_level(const std::vector<float>& samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return std::max(std::fabs(*low), *high);
}

}  // namespace

void MicrophoneWidget::StartRecording2() {
    source = object().get_in_children<engine::AudioSource>();
    // A capture that already runs is left alone; only source has been looked up again by then.
    if (_recordingRoutine != 0) return;
    recording_handle_ = start(RecordingHandler());
    // Has to be non-zero before the handler's loop tests it, and the handler waits a frame before
    // it gets there.
    _recordingRoutine = ++routine_serial_;
}

engine::Routine MicrophoneWidget::RecordingHandler() {
    auto& mic = service<engine::Microphone>();
    log().info("devices: " + joined(mic.devices()));
    _recording = mic.start(_microphoneID, true, _recordingBufferSize, _recordingHZ);
    co_await engine::next_frame();
    if (!_recording) {
        StopRecording();
        co_return;
    }
    bool first_block = true;
    const int sample_count = _recording->samples();
    // A one-second clip at 22050 Hz splits at sample 11025, which makes each block half a second
    // long.
    const int midpoint = sample_count / 2;
    while (_recordingRoutine != 0 && _recording) {
        const int position = mic.position(_microphoneID);
        if (position > sample_count || !mic.is_recording(_microphoneID)) {
            log().error("Microphone disconnected.");
            StopRecording();
            co_return;
        }
        // Sleep until the half being written is complete rather than polling every frame.
        if (first_block && position < midpoint) {
            // At position 4410 the first half still lacks 6615 samples, so the wait is 6615 /
            // 22050 = 0.3 seconds.
            co_await engine::seconds(static_cast<float>(midpoint - position) / static_cast<float>(_recordingHZ));
            continue;
        }
        // The second half is complete once the looping position has wrapped round below the
        // midpoint.
        if (!first_block && position >= midpoint) {
            co_await engine::seconds(static_cast<float>(sample_count - position) / static_cast<float>(_recordingHZ));
            continue;
        }
        // Each half is read while the microphone writes the other one, so the samples are not
        // overwritten as they are copied.
        take_block(first_block ? 0 : midpoint, midpoint);
        first_block = !first_block;
    }
}

void MicrophoneWidget::take_block(int offset, int samples) {
    std::vector<float> data(static_cast<std::size_t>(samples) * static_cast<std::size_t>(_recording->channels()));
    _recording->get_data(data, offset);
    record.max_level = peak_level(data);
    // An uncounted block raises no counter but is still kept for playback and passed to the
    // recogniser.
    switch (loudness_band(record.max_level)) {
        case LoudnessBand::quiet: ++count_q; break;
        case LoudnessBand::medium: ++count_m; break;
        case LoudnessBand::loud: ++count_l; break;
        case LoudnessBand::uncounted: break;
    }
    // The samples are moved into the clip here, so the peak has to be measured before this.
    record.clip = engine::AudioClip::from_samples("Recording", std::move(data), _recording->channels(), _recordingHZ);
    m_Playback.push_back(record.clip);
    if (_service) _service->on_listen(record);
}

// Leaving the room in the middle of a speech must not leave the microphone or the stream running.
void MicrophoneWidget::destroyed() {
    if (_recordingRoutine != 0)
        if (auto* mic = runtime().find_service<engine::Microphone>()) mic->end(_microphoneID);
    close_connection();
}

// Ends the capture first so that no further block can arrive, then joins the blocks into one clip
// for playback and empties the list for the next recording. A half that was still being written is
// not included. A repeated call returns at once and leaves the joined clip in place.
void MicrophoneWidget::StopRecording() {
    if (_recordingRoutine == 0) return;
    service<engine::Microphone>().end(_microphoneID);
    recording_handle_.stop();
    _recordingRoutine = 0;
    close_connection();
    const engine::ClipPtr whole = engine::join_clips(m_Playback, "Recording");
    if (whole && source) {
        source->spatial = false;
        source->loop = false;
        source->set_clip(whole);
    }
    m_Playback.clear();
}

}  // namespace speech
