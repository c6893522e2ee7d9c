// Lip-sync players on avatars. A prepared player plays lip-sync data (a clip with its mouth
// track) after a delay; an audio-driven one moves the mouth from the clip its audio source plays.
//
//   player.play(resources.lipsync("networking/male1/aud1"), 2.0f);   // starts in 2 s
//   player.stop(true);                                               // mouth, pending lines, audio
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace engine {

// One mouth shape from `time` seconds into the line on.
struct MouthKey {
    float time = 0;
    std::string shape;
};

struct LipSyncData {
    std::string name;
    ClipPtr clip;
    std::vector<MouthKey> mouth;
    // The clip's length, or the last mouth key's time without a clip.
    float length() const;
};

using LipSyncPtr = std::shared_ptr<const LipSyncData>;

// Each play is a line of its own: a line asked for while another waits or speaks cancels and
// delays nothing; its audio takes over the source when it starts.
class LipSyncPlayer : public Component {
public:
    // The source the lines play on; the first audio source on the object or below it when not
    // set in the scene.
    Ref<AudioSource> audio_source;

    // Null data is warned and plays nothing.
    void play(LipSyncPtr data, float delay = 0);
    // Ends the mouth and every pending line; with `stop_audio` the source stops as well.
    void stop(bool stop_audio);
    // From a play until its line has ended, delays included.
    bool is_playing() const;
    // The lines whose mouth moves now, oldest first.
    std::vector<std::string> speaking() const;
    // The mouth shape of the newest line that speaks; empty when none does.
    std::string mouth_shape() const;
    int lines_started() const { return lines_started_; }

    void wake() override;

private:
    struct Line {
        LipSyncPtr data;
        double starts_at = 0;
        bool started = false;
        InvokeHandle start;
        bool speaks(double t) const;
    };
    void start_line(Line& line);
    double now() const;
    void forget_ended();

    std::vector<std::shared_ptr<Line>> lines_;
    int lines_started_ = 0;
};

// Moves the mouth while its source plays the clip it was given; without a clip it never talks.
class AudioLipSync : public Component {
public:
    ClipPtr clip;
    // The first audio source on the object or below it when not set in the scene.
    Ref<AudioSource> audio_source;

    // Plays `clip` on the source; without a clip nothing plays (warned).
    void play();
    bool is_talking() const;

    void wake() override;
};

}  // namespace engine
