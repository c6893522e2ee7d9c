// The transcribed recordings of Debian's pocketsphinx-testdata, the word error rate of a
// transcript against their words, and the two ways of hearing them that the accuracy benchmark
// and its slow test compare: `rostrava speak` on the recording brought to the capture format, and
// the bare decoder (pocketsphinx_continuous) on the recording as shipped, with our settings.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_files.h"
#include "platform/real/pocketsphinx_speech.h"

namespace recognition_corpus {

namespace fs = std::filesystem;

inline const fs::path test_data = "/usr/share/pocketsphinx/test/data";
inline constexpr int capture_rate = 22050;

struct Recording {
    std::string name;     // "sentences/0870"
    fs::path audio;       // 16 kHz mono 16-bit, WAV or headerless
    std::string words;    // what was said
};

// Lines "<s> words </s> (id)"; each id names `folder/id.wav`, shortened in the name to what
// follows its last '-'.
inline void read_transcription(const fs::path& folder, const fs::path& file, const std::string& kind,
                               std::vector<Recording>& out) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find("<s>"), close = line.find("</s>"), id_at = line.rfind('(');
        if (open == std::string::npos || close == std::string::npos || id_at == std::string::npos) continue;
        const std::string id = line.substr(id_at + 1, line.find(')', id_at) - id_at - 1);
        out.push_back({kind + "/" + id.substr(id.rfind('-') + 1), folder / (id + ".wav"),
                       line.substr(open + 3, close - open - 3)});
    }
}

// The read sentences, the uttered card names, the single command and the digits. The package
// gives the command's words only in its grammar (goforward.gram) and the digits' in the file name.
inline std::vector<Recording> recordings(const fs::path& data = test_data) {
    if (!fs::is_directory(data)) throw std::runtime_error(data.string() + " is missing: install pocketsphinx-testdata");
    std::vector<Recording> all;
    read_transcription(data / "librivox", data / "librivox/transcription", "sentences", all);
    read_transcription(data / "cards", data / "cards/cards.transcription", "cards", all);
    all.push_back({"command/goforward", data / "goforward.raw", "go forward ten meters"});
    all.push_back({"digits/2934z", data / "tidigits/dhd.2934z.raw", "two nine three four zero"});
    return all;
}

// Lower case, punctuation stripped, the hesitation marker left out: the words a transcript is scored on.
inline std::vector<std::string> scored_words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        if (w == "%HESITATION") continue;
        std::string kept;
        for (const unsigned char c : w)
            if (!std::ispunct(c)) kept += static_cast<char>(std::tolower(c));
        if (!kept.empty()) words.push_back(std::move(kept));
    }
    return words;
}

struct WordErrors {
    int errors = 0;   // substitutions, insertions and deletions
    int words = 0;    // of the reference
    double percent() const { return words == 0 ? 0.0 : 100.0 * errors / words; }
    WordErrors& operator+=(const WordErrors& o) {
        errors += o.errors;
        words += o.words;
        return *this;
    }
};

// The edit distance over words between what was said and what was heard.
inline WordErrors word_errors(std::string_view said, std::string_view heard) {
    const auto ref = scored_words(said), hyp = scored_words(heard);
    std::vector<int> row(hyp.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= ref.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= hyp.size(); ++j) {
            const int substituted = diagonal + (ref[i - 1] == hyp[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({substituted, row[j] + 1, row[j - 1] + 1});
        }
    }
    return {row.back(), static_cast<int>(ref.size())};
}

struct Finished {
    int status = -1;
    double cpu_seconds = 0;   // user + system of the process
};

// Runs `argv` with its standard output in `out` and its errors discarded.
inline Finished run_measured(const std::vector<std::string>& argv, const fs::path& out) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), null = open("/dev/null", O_WRONLY);
        dup2(to, 1);
        dup2(null, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6};
}

inline std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Heard {
    std::string transcript;
    double cpu_seconds = 0;
    double audio_seconds = 0;
    WordErrors errors;
    double real_time_factor() const { return audio_seconds > 0 ? cpu_seconds / audio_seconds : 0; }
};

// The recording as the microphone would capture it (mono, 22050 Hz, 16-bit), made by sox in `dir`.
inline fs::path capture_wav(const Recording& r, const fs::path& dir) {
    const fs::path wav = dir / (std::string(r.name).replace(r.name.find('/'), 1, "-") + ".wav");
    std::vector<std::string> sox = {"sox", "-R"};   // -R: the same dither on every run
    if (r.audio.extension() == ".raw") sox.insert(sox.end(), {"-t", "raw", "-r", "16000", "-e", "signed", "-b", "16", "-c", "1"});
    sox.insert(sox.end(), {r.audio.string(), "-c", "1", "-r", std::to_string(capture_rate), "-b", "16", wav.string()});
    if (run_measured(sox, dir / "sox.out").status != 0) throw std::runtime_error("sox cannot convert " + r.audio.string());
    return wav;
}

inline double seconds_of(const Recording& r) {
    if (r.audio.extension() == ".raw") return static_cast<double>(fs::file_size(r.audio)) / (2 * 16000);
    const engine::ClipResult clip = engine::read_wav(r.audio);
    if (!clip) throw std::runtime_error(clip.error);
    return clip.clip->length();
}

// `rostrava speak` on the recording in the capture format: the transcript of its report.
inline Heard through_speak(const fs::path& rostrava, const Recording& r, const fs::path& dir) {
    const fs::path wav = capture_wav(r, dir), out = fs::path(wav).replace_extension(".json");
    const Finished run = run_measured({rostrava.string(), "speak", wav.string(), "--json"}, out);
    if (run.status != 0) throw std::runtime_error("rostrava speak failed on " + wav.string());
    Heard h{nlohmann::json::parse(read_text(out)).at("transcript").get<std::string>(), run.cpu_seconds, seconds_of(r)};
    h.errors = word_errors(r.words, h.transcript);
    return h;
}

// pocketsphinx_continuous on the recording as shipped, with the settings our recogniser gives.
inline Heard through_bare_decoder(const Recording& r, const fs::path& dir) {
    std::vector<std::string> argv = {"pocketsphinx_continuous", "-infile", r.audio.string(), "-logfn", "/dev/null"};
    for (const auto& [name, value] : engine::real::pocketsphinx_settings()) argv.insert(argv.end(), {name, value});
    const fs::path out = dir / "bare.out";
    const Finished run = run_measured(argv, out);
    if (run.status != 0) throw std::runtime_error("pocketsphinx_continuous failed on " + r.audio.string());
    std::string transcript = read_text(out);
    std::replace(transcript.begin(), transcript.end(), '\n', ' ');
    Heard h{transcript, run.cpu_seconds, seconds_of(r)};
    h.errors = word_errors(r.words, h.transcript);
    return h;
}

}  // namespace recognition_corpus
