// The recognisers that listen for real: each is installed over the runtime's speech service, and
// one that cannot start says why in one line.
#include "host/host.h"
#include "platform/config.h"
#include "platform/real/cloud_speech.h"
#include "platform/real/pocketsphinx_speech.h"
#include "speech/microphone_widget/microphone_widget.h"

namespace host {

void Host::install_real_recognizer(Recognizer r) {
    if (r == Recognizer::offline) {
        try {
            engine::real::install_offline_speech(*rt_);
        } catch (const std::exception& e) {
            throw StartError(std::string("the offline recogniser cannot start: ") + e.what());
        }
        return;
    }
    // The hosted service takes the key that the microphone widget reads from the environment.
    if (!engine::Config::secret(speech::speech_api_key_env))
        throw StartError(std::string("the cloud recogniser needs an API key in the environment variable ") +
                         speech::speech_api_key_env);
    engine::real::install_cloud_speech(*rt_);
}

}  // namespace host
