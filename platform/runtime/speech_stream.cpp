/*
 * Carries recognition events from a back-end to the caller's callbacks on the main loop. report
 * and fail only queue closures, and deliver, called by the pump, runs them. Work from other
 * threads goes through the mutex-guarded inbox instead, since the pending queue and the listening
 * state have no lock.
 */
#include "platform/runtime/speech_stream.h"

#include <utility>

namespace engine {

void MainLoopInbox::post(std::function<void()> fn) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(fn));
}

std::vector<std::function<void()>> MainLoopInbox::take() {
    const std::lock_guard lock(mutex_);
    // Leaves an empty list behind and returns the work, so it runs without the lock held and may
    // itself post.
    return std::exchange(posted_, {});
}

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

void StreamingConnection::report(SpeechRecognitionEvent event) {
    if (!options_.interim_results) std::erase_if(event.results, [](const SpeechResult& r) { return !r.final; });
    if (event.results.empty()) return;
    for (SpeechResult& r : event.results)
        for (SpeechAlternative& a : r.alternatives) a.transcript = format_transcript(a.transcript);
    // Capturing `this` is sound because the queue is a member and goes with the connection.
    pending_.push_back([this, event = std::move(event)] {
        if (on_result_) on_result_(event);
    });
}

void StreamingConnection::report(std::string transcript, bool final) {
    SpeechRecognitionEvent event;
    event.results.push_back({final, {{std::move(transcript), 0}}});
    report(std::move(event));
}

void StreamingConnection::fail(std::string text) {
    // Cleared without calling stream_ended, and a later stop_listening returns early, so a
    // back-end that fails gets no stream_ended call for that stream.
    listening_ = false;
    status("speech recognition: error: " + text);
    pending_.push_back([this, text] {
        if (on_error_) on_error_(text);
    });
}

void StreamingConnection::status(const std::string& text) const {
    if (status_) status_(text);
}

StreamingConnection::MainLoopPoster StreamingConnection::main_loop_poster() const {
    // The poster shares the inbox, not the connection, so calling it after the connection is gone
    // is harmless: the work is simply not run.
    return [inbox = inbox_](std::function<void()> fn) { inbox->post(std::move(fn)); };
}

void StreamingConnection::deliver() {
    // Runs before pending_ is taken, so events that this work reports go out in the same pump.
    for (auto& fn : inbox_->take()) fn();
    // A callback may queue more (or stop listening); those wait for the next pump.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
}

void ConnectionPump::pump() {
    std::erase_if(connections_, [](const auto& w) { return w.expired(); });
    // Callbacks may add connections while this runs, so the loop walks a copy; the locked pointer
    // keeps each connection alive through its deliver.
    const auto live = connections_;
    for (const auto& w : live)
        if (auto c = w.lock()) c->deliver();
}

}  // namespace engine
