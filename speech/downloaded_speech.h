// The copy of an uploaded recording that the stats room downloads to play, in the app data folder.
#pragma once

namespace speech {

inline constexpr const char* downloaded_speech_file = "downloaded_user_speech.wav";

}  // namespace speech
