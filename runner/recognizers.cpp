#include "runner/recognizers.h"

#include <string_view>

#include "platform/config.h"
#include "platform/real/cloud_speech.h"
#include "platform/real/pocketsphinx_speech.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace runner {
namespace {

void install_offline(drive::Driver& d) {
    try {
        engine::real::install_offline_speech(d.rt());
    } catch (const std::exception& e) {
        throw RecognizerError(std::string("the offline recogniser cannot start: ") + e.what());
    }
}

// The hosted service takes the key that the microphone widget reads from the environment.
void install_cloud(drive::Driver& d) {
    if (!engine::Config::secret(speech::speech_api_key_env))
        throw RecognizerError(std::string("the cloud recogniser needs an API key in the environment variable ") +
                              speech::speech_api_key_env);
    engine::real::install_cloud_speech(d.rt());
}

struct Recognizer {
    std::string_view name;
    void (*install)(drive::Driver&);
};

constexpr Recognizer recognizers[] = {
    {"offline", install_offline},
    {"cloud", install_cloud},
};

}  // namespace

std::vector<std::string> recognizer_names() {
    std::vector<std::string> names;
    for (const Recognizer& r : recognizers) names.emplace_back(r.name);
    return names;
}

void install_recognizer(const std::string& name, drive::Driver& d) {
    for (const Recognizer& r : recognizers)
        if (r.name == name) return r.install(d);
    throw RecognizerError("unknown recogniser " + name);
}

}  // namespace runner
