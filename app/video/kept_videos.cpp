/*
 * Brings a video to the player from a file on the device, transferring it first when there is no
 * such file. KeptVideo::fetch_and_load hands its State to `run`, which gets the file name from
 * kept_name and looks in kept_folder. If the file is missing, `run` polls the request once a
 * frame, gives the bytes to `keep` and loads the file that results. `run` reports through the
 * outcome and progress in State, which KeptVideo's accessors read.
 */
#include "app/video/kept_videos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/web.h"

namespace video {
namespace {

constexpr std::string_view white_space = " \t\r\n\v\f";
constexpr std::string_view partial_suffix = ".part";

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(white_space);
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: in " ab " they are 1 and 2, which gives length
    // 2.
    return std::string(s.substr(first, s.find_last_not_of(white_space) - first + 1));
}

// Writes `bytes` to `file` and flushes them to the disk; the error text on failure.
std::optional<std::string> write_durably(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal interrupted the call before any byte was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The error text is taken before close, which may change errno.
            const std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return why;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const std::string why = synced ? "" : std::strerror(errno);
    // close stands first so that it runs even after a failed fsync. The fsync error is reported if
    // there is one, otherwise that of close.
    if (::close(fd) != 0 || !synced) return why.empty() ? std::string(std::strerror(errno)) : why;
    return std::nullopt;
}

// Keeps `bytes` as `copy`, through a temporary file renamed into place; the error text on failure.
std::optional<std::string> keep(const std::filesystem::path& copy, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(copy.parent_path(), ec);
    if (ec) return "Cannot create " + copy.parent_path().string() + ": " + ec.message();
    std::filesystem::path partial = copy;
    partial += partial_suffix;
    // The data reaches the disk before the rename, so the final name never stands for bytes still
    // to be written.
    if (auto why = write_durably(partial, bytes)) {
        std::filesystem::remove(partial, ec);
        return "Cannot write " + partial.string() + ": " + *why;
    }
    std::filesystem::rename(partial, copy, ec);
    if (ec) {
        // A second error code, because remove would overwrite the rename error that the message
        // below reports.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return "Cannot keep " + copy.string() + ": " + ec.message();
    }
    return std::nullopt;
}

engine::Routine run(std::shared_ptr<KeptVideo::State> state, engine::Component& owner,
                    engine::Ref<engine::VideoPlayer> player, std::function<void(float)> on_progress) {
    // Resets what an earlier run of the same KeptVideo left behind.
    state->outcome = KeepOutcome::pending;
    state->progress = 0;
    const auto name = kept_name(state->address);
    if (!name) {
        owner.log().warning("Video address names no file to keep: \"" + state->address + "\"");
        state->outcome = KeepOutcome::refused;
        co_return;
    }
    const std::filesystem::path copy = kept_folder(owner.runtime()) / *name;
    // The name alone decides: the file isn't compared with the one on the host, so a changed video
    // is fetched only under a new name.
    if (std::filesystem::is_regular_file(copy)) {
        state->progress = 1;
        if (on_progress) on_progress(1);
        player->load("file://" + copy.string());
        state->outcome = KeepOutcome::found;
        co_return;
    }
    const web::Request request = owner.service<web::Client>().get(state->address, web::reply_limits::video);
    // Polled rather than awaited, so that the progress can be passed on in each frame.
    while (!request.done()) {
        state->progress = request.progress();
        if (on_progress) on_progress(state->progress);
        co_await engine::next_frame();
    }
    if (request.failed()) {
        owner.log().warning(request.error());
        state->outcome = KeepOutcome::failed;
        co_return;
    }
    if (auto why = keep(copy, request.bytes())) {
        owner.log().error(*why);
        state->outcome = KeepOutcome::failed;
        co_return;
    }
    state->progress = 1;
    player->load("file://" + copy.string());
    state->outcome = KeepOutcome::written;
}

}  // namespace

std::optional<std::string> kept_name(std::string_view address) {
    // Holds the trimmed text for the views below, which would dangle on a temporary.
    const std::string whole = trimmed(address);
    std::string_view name = whole;
    // The query goes before the search for "/", as it may contain one: "a/b.mp4?x=/c" gives
    // "b.mp4", where the other order would give "c".
    name = name.substr(0, name.find_first_of("?#"));
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return std::string(name);
}

std::filesystem::path kept_folder(const engine::Runtime& rt) { return rt.data_folder() / "Data"; }

KeptVideo::KeptVideo(std::string address) : state_(std::make_shared<State>()) {
    state_->address = trimmed(address);
}

engine::Routine KeptVideo::fetch_and_load(engine::Component& owner, engine::Ref<engine::VideoPlayer> player,
                                          std::function<void(float)> on_progress) {
    return run(state_, owner, std::move(player), std::move(on_progress));
}

}  // namespace video
