// The slide and audio part of a live room's controller, a component of its own on `EventHub`
// beside `spawn_avatar`: sharing the local member's deck through the learning platform, every
// member's download of the room's copy with the reload of the room's slide viewers, and the
// upload of the live-audio files as one "Live Training Audio" recording.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace live {

class room_slides : public engine::Component {
public:
    // The learning platform's "/resources/voice_recording" address.
    std::string upload_server;
    // Failed download attempts of the current share.
    int error_downloading_slides = 0;
    engine::Ref<engine::Object> slides_message;
    engine::Ref<engine::Text> slides_message_text;

    void wake() override;
    void begin() override;

    // Posts the deck at `presentation_num` under the meeting's name; `shared` runs on success.
    void upload_voip_slides(std::function<void()> shared = {});
    void download_voip_slides();
    void upload_user_audio();

private:
    engine::Routine upload(std::filesystem::path deck, std::function<void()> shared);
    engine::Routine download();
    engine::Routine reload_viewers();
    engine::Routine upload_audio_ienum();
    std::optional<std::filesystem::path> store_room_copy(const std::vector<std::uint8_t>& pdf);
    void give_up_shared_deck(const std::filesystem::path& room_copy);
    std::string room_player_emails() const;
    std::string user_code() const;

    std::string user_email_;   // read when the room began
    // The sharer's deck: it goes only once the sharer's own download has written the room copy.
    std::optional<std::filesystem::path> shared_deck_;
};

// The fetch's `room_player_emails`: "#01 '" + e-mail + "'," for each member in seat order, each
// put in front of those before it, so that the last seat comes first.
std::string room_player_emails_text(const std::vector<std::string>& emails_in_seat_order);

}  // namespace live
