#include "platform/runtime/speech_stream.h"

namespace engine {

bool StreamingConnection::start_listening(RecognizeCallback on_result, SpeakerCallback on_speaker,
                                          SpeechErrorCallback on_error) {
    if (listening_) return false;
    on_result_ = std::move(on_result);
    on_speaker_ = std::move(on_speaker);
    on_error_ = std::move(on_error);
    listening_ = true;
    stream_started();
    status("speech recognition: listening");
    return true;
}

void StreamingConnection::on_listen(const AudioBlock& block) {
    if (listening_ && block.clip) recognise(block);
}

void StreamingConnection::stop_listening() {
    if (!listening_) return;
    stream_ended();
    listening_ = false;
    status("speech recognition: stopped listening");
}

void StreamingConnection::report(std::string transcript, bool final) {
    if (!final && !options_.interim_results) return;
    SpeechRecognitionEvent event;
    event.results.push_back({final, {{format_transcript(transcript), 0}}});
    pending_.push_back([this, event] {
        if (on_result_) on_result_(event);
    });
}

void StreamingConnection::fail(std::string text) {
    listening_ = false;
    status("speech recognition: error: " + text);
    pending_.push_back([this, text] {
        if (on_error_) on_error_(text);
    });
}

void StreamingConnection::status(const std::string& text) const {
    if (status_) status_(text);
}

void StreamingConnection::deliver() {
    // A callback may queue more (or stop listening); those wait for the next pump.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
}

void ConnectionPump::pump() {
    std::erase_if(connections_, [](const auto& w) { return w.expired(); });
    const auto live = connections_;
    for (const auto& w : live)
        if (auto c = w.lock()) c->deliver();
}

}  // namespace engine
