// What every recognition back-end's connection shares: the options, the callbacks, the
// listening state, and events held back until the main loop's pump delivers them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/cloud_speech.h"

namespace engine {

// Work handed to the main loop from another thread (a back-end's network thread): the pump that
// owns the inbox takes it and runs it there.
class MainLoopInbox {
public:
    void post(std::function<void()> fn);
    std::vector<std::function<void()>> take();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

class StreamingConnection : public SpeechConnection {
public:
    using StatusSink = std::function<void(const std::string&)>;
    explicit StreamingConnection(StatusSink status) : status_(std::move(status)) {}

    void set_service_url(std::string url) override { service_url_ = std::move(url); }
    void set_streaming_multipart(bool on) override { multipart_ = on; }
    RecognitionOptions& options() override { return options_; }
    bool start_listening(RecognizeCallback on_result, SpeakerCallback on_speaker,
                         SpeechErrorCallback on_error) override;
    void on_listen(const AudioBlock& block) override;
    bool is_listening() const override { return listening_; }
    void stop_listening() override;

    const std::string& service_url() const { return service_url_; }
    bool streaming_multipart() const { return multipart_; }

    // Runs the callbacks of the events queued so far (called from the pump).
    void deliver();

protected:
    // A block for a listening stream, and the end of one.
    virtual void recognise(const AudioBlock& block) = 0;
    virtual void stream_started() {}
    virtual void stream_ended() = 0;

    // Queue an event for the next pump. Transcripts are brought to the one shape every caller
    // relies on; interim results are dropped unless the options ask for them, and an event left
    // without results is not delivered.
    void report(SpeechRecognitionEvent event);
    void report(std::string transcript, bool final);
    // Queues the error and ends the stream: nothing more is recognised until it starts again.
    void fail(std::string text);
    void status(const std::string& text) const;
    // Safe from any thread: `fn` runs on the main loop in the next pump, before the events
    // queued then, and only while this connection lives.
    using MainLoopPoster = std::function<void(std::function<void()>)>;
    MainLoopPoster main_loop_poster() const;

private:
    StatusSink status_;
    std::string service_url_;
    bool multipart_ = false;
    RecognitionOptions options_;
    bool listening_ = false;
    RecognizeCallback on_result_;
    SpeakerCallback on_speaker_;
    SpeechErrorCallback on_error_;
    std::deque<std::function<void()>> pending_;
    std::shared_ptr<MainLoopInbox> inbox_ = std::make_shared<MainLoopInbox>();
};

// Keeps the connections a service made and delivers their events once a frame.
class ConnectionPump {
public:
    void add(const std::shared_ptr<StreamingConnection>& c) { connections_.push_back(c); }
    void pump();

private:
    std::vector<std::weak_ptr<StreamingConnection>> connections_;
};

}  // namespace engine
