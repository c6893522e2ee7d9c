// The hosted speech-to-text service: the API key is exchanged for a bearer token at the token
// endpoint (`Config::speech_token_url`) and renewed before it expires; each stream is a WebSocket
// to "{service URL}/v1/recognize" that takes a start message, the blocks as 16-bit PCM and a stop
// message. All network work runs on the service's own thread; results and errors reach the
// callbacks on the main loop. The key and the token are never logged.
#pragma once

#include <memory>
#include <string>

#include "platform/cloud_speech.h"

namespace engine {
class Runtime;
}

namespace engine::real {

// Makes the cloud recogniser the runtime's speech service, with the token endpoint and default
// service URL of the runtime's configuration. Both must be https; their certificates must come
// from an authority the system trusts or from one in `extra_authorities_pem` (a service with an
// authority of its own, such as a loopback stand-in).
std::shared_ptr<SpeechService> install_cloud_speech(Runtime& rt, std::string extra_authorities_pem = {});

}  // namespace engine::real
