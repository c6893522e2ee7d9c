// Opening the recognition connection and switching it on and off.
#include "speech/microphone_widget/microphone_widget.h"

namespace speech {
namespace {

void apply_recognition_options(engine::RecognitionOptions& o) {
    o.detect_silence = true;
    o.silence_threshold = 0.08f;
    o.word_confidence = false;
    o.timestamps = false;
    // OnRecognize() appends every alternative of a final result to the stored transcript, so more
    // than one would repeat the same speech.
    o.max_alternatives = 1;
    // Needed for the live transcript, which OnRecognize() updates before a result is final.
    o.interim_results = true;
    o.inactivity_timeout = -1;
    o.profanity_filter = false;
    o.smart_formatting = true;
    o.speaker_labels = false;
    o.word_alternatives_threshold.reset();
}

// The recogniser may report after the widget's scene has gone; such reports are dropped.
template <class Event>
std::function<void(const Event&)> while_alive(MicrophoneWidget& widget, void (MicrophoneWidget::*handler)(const Event&)) {
    // The weak pointer tells the callback whether the object still exists without keeping it
    // alive. The raw pointers to the widget and the runtime are used only after that check.
    std::weak_ptr<engine::Object> owner = widget.object().weak_from_this();
    engine::Runtime* rt = &widget.runtime();
    MicrophoneWidget* self = &widget;
    return [owner, rt, self, handler](const Event& e) {
        const auto alive = owner.lock();
        if (!alive || alive->marked_for_destroy()) return;
        rt->guard([&] { (self->*handler)(e); });
    };
}

}  // namespace

// Only launches the coroutine; the microphone starts at the end of CreateService(), once
// authentication has succeeded.
void MicrophoneWidget::StartRecording() {
    service<engine::SpeechService>().enable_status_logging();
    start(CreateService());
}

engine::Routine MicrophoneWidget::CreateService() {
    auto& speech = service<engine::SpeechService>();
    // An empty key is an error only for a recogniser that asks for one; otherwise it is passed on
    // as it is.
    if (speech.needs_api_key() && _iamApikey.empty()) {
        log().error("Plesae provide IAM ApiKey for the service.");
        co_return;
    }
    auto authenticator = speech.authenticate(_iamApikey);
    while (!authenticator->can_authenticate()) co_await engine::next_frame();

    // A second start must not leave the first stream open behind the new one.
    close_connection();
    _service = speech.connect(authenticator);
    if (!_serviceUrl.empty()) _service->set_service_url(_serviceUrl);
    _service->set_streaming_multipart(true);

    // Listening is requested before the capture starts, so that the first block finds a connection
    // to go to.
    set_Active(true);
    StartRecording2();
}

bool MicrophoneWidget::Active() const { return _service && _service->is_listening(); }

// Does nothing before a connection exists or when it is already in the state asked for, so
// OnError() can call it at any time. The options are applied on each switch-on, before listening
// starts.
void MicrophoneWidget::set_Active(bool on) {
    if (!_service) return;
    if (on && !_service->is_listening()) {
        apply_recognition_options(_service->options());
        _service->start_listening(while_alive(*this, &MicrophoneWidget::OnRecognize),
                                  while_alive(*this, &MicrophoneWidget::OnRecognizeSpeaker),
                                  while_alive(*this, &MicrophoneWidget::OnError));
    } else if (!on && _service->is_listening()) {
        _service->stop_listening();
    }
}

// Stops the listening but keeps the object in _service, which stays until CreateService() assigns
// a new one. Without a connection, or with one that is not listening, it does nothing, so both
// StopRecording() and destroyed() may call it.
void MicrophoneWidget::close_connection() {
    if (_service && _service->is_listening()) _service->stop_listening();
}

}  // namespace speech
