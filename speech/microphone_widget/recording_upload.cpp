// The recording's panel chain: name it, choose save only or save and share, upload it as a WAV
// file with the room's name and the user's e-mail, and report the outcome for 3 s.
#include "platform/settings.h"
#include "platform/vr_input.h"
#include "platform/web.h"
#include "speech/microphone_widget/microphone_widget.h"
#include "speech/temporary_wav.h"

namespace speech {
namespace {

// One run of upload_routine shows the saving text first, then replaces it with either done or
// failed.
struct UploadTexts {
    const char* saving;
    const char* done;
    const char* failed;
};

constexpr UploadTexts save_only_texts{"Saving speech, this may take up to a minute.", "Save completed.",
                                      "Error saving speech."};
constexpr UploadTexts save_and_share_texts{"Saving and uploading speech, this may take up to a minute.",
                                           "Save and upload completed.", "Error saving and uploading speech."};

}  // namespace

void MicrophoneWidget::initiate_upload_audio() {
    rename_audio_recording->set_active(true);
    canvas_stats_display->set_active(false);
}

// The answer 1 opens the keyboard and 0 goes straight on to the save panel; other values leave the
// panels as they are.
void MicrophoneWidget::rename_audio_keyboard(int user_rename) {
    if (user_rename == 1) {
        rename_audio_recording->set_active(false);
        keyboard_obj->set_active(true);
        // The reticle comes on together with the keyboard and is hidden again when upload_routine
        // starts.
        set_reticle_renderer(true);
    } else if (user_rename == 0) {
        save_and_or_upload_panel();
    }
}

void MicrophoneWidget::save_and_or_upload_panel() {
    rename_audio_recording->set_active(false);
    keyboard_obj->set_active(false);
    save_and_or_upload_obj->set_active(true);
}

// Both choices send the recording to the server: 1 means share and other values save only, which
// changes just the status texts and the form's share field.
void MicrophoneWidget::upload_save_audio(int save_upload) { start(upload_routine(save_upload == 1)); }

// Looks the reticle up by name on each call; if the object or its renderer is absent, nothing
// happens.
void MicrophoneWidget::set_reticle_renderer(bool on) {
    if (engine::Object* reticle = runtime().find(engine::rig_names::reticle))
        if (auto* renderer = reticle->get<engine::Renderer>()) renderer->set_enabled(on);
}

engine::Routine MicrophoneWidget::upload_routine(bool share) {
    // The texts are constants at namespace scope, so this reference stays valid across the
    // suspensions below.
    const UploadTexts& texts = share ? save_and_share_texts : save_only_texts;
    save_and_or_upload_obj->set_active(false);
    audio_save_upload_text->set_text(texts.saving);
    audio_save_upload_canvas->set_active(true);
    set_reticle_renderer(false);
    audio_name = keyboard_text->text().empty() ? "Unnamed" : keyboard_text->text();

    const engine::ClipPtr recording = source ? source->clip() : nullptr;
    // Stays empty both when there is no clip and when the conversion yields no bytes, so one check
    // below covers both failures.
    std::optional<std::vector<std::uint8_t>> wav;
    if (!recording)
        log().error("There is no joined recording to save.");
    else
        wav = wav_bytes_via_temporary_file(runtime().data_folder(), *recording, log());

    if (!wav) {
        audio_save_upload_text->set_text(texts.failed);
    } else {
        m_Scene = scenes().active_name();
        user_email_address = settings().get_string("user_email");
        log().info("Audio name: " + audio_name);
        log().info("Scene name: " + m_Scene);
        log().info("Email address: " + user_email_address);

        web::Form form;
        // The bytes are moved into the form, so wav must not be read after this.
        form.add_file("file", "audio_file.gz", std::move(*wav), "application/octet-stream");
        form.add("room_name", m_Scene);
        form.add("email_address", user_email_address);
        form.add("audio_upload_name", audio_name);
        form.add("share", share ? "1" : "0");
        const web::Request request = service<web::Client>().post(upload_server, std::move(form));
        // The saving text stays up while this waits; the outcome is read only once the request has
        // finished.
        co_await request;
        if (request.failed()) log().error(request.error());
        audio_save_upload_text->set_text(request.failed() ? texts.failed : texts.done);
    }

    // Success and failure both pass here, so the stats display that initiate_upload_audio hid
    // comes back either way.
    co_await engine::seconds(3);
    audio_save_upload_canvas->set_active(false);
    canvas_stats_display->set_active(true);
}

}  // namespace speech
