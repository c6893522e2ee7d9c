// Text that is not valid UTF-8, or that holds terminal escapes, entering through the command line,
// the virtual keyboard, a transcript or a server's reason phrase: nothing aborts, and what is
// stored, dumped, reported or printed is valid UTF-8 without raw escapes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/audio_files.h"
#include "platform/text.h"
#include "tests/runner/binary_run.h"
#include "tests/runner/cli_run.h"

namespace {

namespace fs = std::filesystem;

const std::string bad = "a\xff\xfe" "b\xc0\xaf";   // a stray byte pair and an overlong slash
const std::string escape = "\x1b[2J";               // clears a terminal

class BadText : public runner_test::FolderTest {
protected:
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }

    // Three seconds of a quiet tone: enough for the scripted recogniser to hear a transcript.
    fs::path short_wav() {
        std::vector<float> samples(3 * 22050);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * static_cast<float>((i / 50) % 2);
        const fs::path p = folder / "short.wav";
        EXPECT_TRUE(engine::write_wav(p, *engine::AudioClip::from_samples("short", samples, 1, 22050)));
        return p;
    }
};

// Every byte a process printed is valid UTF-8 and holds no escape character.
void expect_clean(const std::string& printed, const char* stream) {
    EXPECT_TRUE(engine::is_valid_utf8(printed)) << stream << ": " << printed;
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << stream << ": " << printed;
}

TEST_F(BadText, EntersSettingsDumpsAndReportsReplacedNeverAborting) {
    const std::string words = "one two three four five six seven eight nine ten eleven twelve ";
    const auto wav = short_wav();
    struct Case {
        const char* what;
        std::string args;
        std::string script;
        std::string expect_in_out;   // what stdout must hold
    };
    const std::string replaced = "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {"--setting", "run --setting 'note=" + bad + "'", "dump\n", nlohmann::json(replaced).dump()},
        {"--setting key", "run --setting '" + bad + "=x'", "dump\n", nlohmann::json(replaced).dump()},
        {"--email", "speak " + quoted(wav) + " --transcript " + quoted(write("t.txt", words)) + " --email '" + bad + "'", "",
         "Stored: no"},
        {"keyboard", "run --build standalone --device daydream", "frames 1\npress enter_code_btn\nkeyboard " + bad + "\ndump\n",
         nlohmann::json(replaced).dump()},
        {"--transcript --json",
         "speak " + quoted(wav) + " --json --transcript " + quoted(write("random.txt", bad + escape + " " + words)), "",
         "\"transcript\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = runner_test::rostrava(c.args, c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.expect_in_out), std::string::npos) << r.out;
        expect_clean(r.out, "stdout");
        expect_clean(r.err, "stderr");
    }
}

TEST_F(BadText, ASettingTypedWithBadBytesIsStoredReplacedForTheNextRun) {
    const auto data = folder / "device";
    ASSERT_EQ(runner_test::rostrava("run --data " + quoted(data) + " --setting 'note=" + bad + "'", "").status, 0);
    const auto second = runner_test::rostrava("run --data " + quoted(data),
                                              "expect setting note \"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\"\n");
    EXPECT_EQ(second.status, 0) << second.err;
}

// A learning platform whose punctuation request fails with a reason phrase of raw bytes and a
// terminal escape; every other request is answered with an empty success.
class RawReasonPlatform {
public:
    RawReasonPlatform() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 16);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawReasonPlatform() {
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void serve() {
        while (!stopping_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buf[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            const bool punctuation = request.find(" /resources/punctuate-text ") != std::string::npos;
            const std::string reply = punctuation ? "HTTP/1.1 500 \xff\xfe" + escape + "broken\r\nContent-Length: 0\r\n"
                                                  : std::string("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n");
            const std::string whole = reply + "Connection: close\r\n\r\n" + (punctuation ? "" : "ok");
            ::send(c, whole.data(), whole.size(), MSG_NOSIGNAL);
            ::shutdown(c, SHUT_WR);
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        }
    }

    int fd_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Real hosts keep pace with the wall clock: the run lasts the speech and the analysis window.
class SlowBadText : public BadText {};

TEST_F(SlowBadText, AReasonPhraseOfRawBytesIsReportedReplacedAndNeverPrintedRaw) {
    RawReasonPlatform platform;
    const auto transcript = write("t.txt", "one two three four five six seven eight nine ten eleven twelve ");
    const auto wav = short_wav();
    for (const std::string mode : {"--json", "--verbose"}) {
        SCOPED_TRACE(mode);
        const auto r = runner_test::rostrava("speak " + quoted(wav) + " " + mode + " --transcript " + quoted(transcript) +
                                             " --platform " + platform.url());
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("did not take the transcript for punctuation: HTTP/1.1 500 "), std::string::npos) << r.out;
        expect_clean(r.out, "stdout");
        expect_clean(r.err, "stderr");
    }
}

}  // namespace
