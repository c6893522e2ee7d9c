/*
 * Builds one engine runtime and fits its back-ends according to the options, then steps it at a
 * fixed frame duration. The constructor settles the folders first, since the runtime and the
 * device back-end take them, then picks the web transport; whether `web_` is set afterwards
 * decides if bundles, media files, the personality and the connectivity reply are simulated.
 * Folder and content problems found by the checks here surface as StartError. The destructor takes
 * the runtime down before it deletes a temporary folder.
 */
#include "host/host.h"

#include <random>
#include <thread>

#include "platform/real/curl_transport.h"
#include "platform/real/personality_client.h"
#include "platform/real/poppler_pdf.h"
#include "platform/sim/asset_bundles_media_host.h"
#include "platform/sim/media_host_files.h"
#include "platform/resources.h"
#include "platform/voice_chat.h"
#include "scenes/content_types.h"
#include "scenes/registry.h"

namespace host {
namespace {

// create_directory returns false when the name is already taken, so the loop draws another number
// and never adopts an existing folder.
std::filesystem::path make_temp_folder() {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / ("rostrava-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) return p;
    }
}

// Makes `folder` when it is missing; a file in its place, or in the place of a folder above it,
// is a start error rather than an exception out of the runtime.
void make_folder(const std::filesystem::path& folder, const std::filesystem::path& data_option) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The second test catches a path that exists but is no folder; `ec` may be clear in that case,
    // so the message below is then made from the path.
    if (!ec && std::filesystem::is_directory(folder, ec)) return;
    const std::string why = ec ? ec.message() : folder.string() + " is not a folder";
    throw StartError("the data folder " + data_option.string() + " cannot be used: " + why);
}

}  // namespace

std::filesystem::path installed_content_folder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw StartError("cannot tell where the running executable lies: " + ec.message());
    // Two parents up from the executable: /opt/app/bin/run gives /opt/app/share/rostrava.
    const auto content = exe.parent_path().parent_path() / "share" / "rostrava";
    if (!std::filesystem::is_directory(content / "bundles"))
        throw StartError("no content beside the executable (looked in " + content.string() + "); give --content DIR");
    return content;
}

Host::Host(Options options) : dt_(options.dt) {
    if (options.pacing == Pacing::wall_clock) wall_start_ = std::chrono::steady_clock::now();
    if (options.data_folder.empty()) {
        // Both folders lie under one fresh root, so the destructor can remove everything through
        // the parent of `data_folder_`.
        const auto root = make_temp_folder();
        own_folder_ = true;
        data_folder_ = root / "data";
        working_dir_ = root / "device";
    } else {
        data_folder_ = options.data_folder / "data";
        working_dir_ = options.data_folder / "device";
    }
    make_folder(data_folder_, options.data_folder);
    make_folder(working_dir_, options.data_folder);
    rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        data_folder_, options.registry ? options.registry : &scenes::registry(), options.seed, options.config});
    vr_ = engine::sim::install_vr_device(*rt_, options.vr_device);
    android_ = engine::sim::install_android(*rt_, working_dir_);
    // This has to come before the steps that test `web_`, which stays null when curl carries the
    // requests.
    install_web_transport(options.web);
    mic_ = engine::sim::install_microphone(*rt_);
    if (options.recognizer == Recognizer::scripted) speech_ = engine::sim::install_scripted_speech(*rt_);
    // The bundle cache lies beside the app data folder, as the engine keeps it apart from the app's files.
    bundles_ = bundles::AssetBundles::install(*rt_, data_folder_.parent_path() / "bundle_cache");
    if (web_) bundles::sim::serve_bundles(*web_, rt_->config(), bundle_folder(options));
    if (web_)
        if (auto bad = engine::sim::serve_media_files(*web_, content_folder(options) / "media_host.json"); !bad.empty())
            throw StartError(bad);
    install_resources(options);
    video_ = engine::sim::install_video(*rt_);
    engine::real::install_poppler_pdf(*rt_);
    if (web_)
        personality_ = engine::sim::install_sim_personality(*rt_);
    else
        engine::real::install_cloud_personality(*rt_);
    // The connectivity check of the speech rooms must pass on a machine without a network.
    if (web_) web_->on_get(rt_->config().connectivity_test_url, web::sim::Response::text("ok"));
    // The real recognisers are installed over the runtime's speech service; `speech_` stays null
    // for them, as scripted speech was not installed above.
    if (options.recognizer != Recognizer::scripted) install_real_recognizer(options.recognizer);
    install_room_client(std::move(options.room_hub));
    voice::install_voice_chat(*rt_);
    if (!options.microphone_wav.empty())
        if (auto fed = mic_->feed_file(options.microphone_wav); !fed) throw StartError(fed.error);
}

Host::~Host() {
    // Members are destroyed after this body, so without the explicit reset the runtime would still
    // be alive while its data folder is deleted.
    rt_.reset();
    if (own_folder_) {
        std::error_code ec;
        // The error code keeps a failed removal from throwing out of the destructor; the failure
        // is ignored.
        std::filesystem::remove_all(data_folder_.parent_path(), ec);
    }
}

void Host::install_web_transport(Web web) {
    if (web == Web::curl)
        web::real::install_curl_transport(*rt_);
    else
        web_ = web::sim::install_web_server(*rt_);
}

void Host::install_resources(const Options& o) {
    scenes::register_content_types();
    const auto content = content_folder(o);
    try {
        engine::Resources::install(*rt_, content / "resources.json");
    } catch (const engine::ResourceError& e) {
        throw StartError(e.what());
    }
}

std::filesystem::path Host::bundle_folder(const Options& o) {
    if (!o.bundle_folder.empty()) return o.bundle_folder;
    return content_folder(o) / "bundles";
}

std::filesystem::path Host::content_folder(const Options& o) {
    return o.content_folder.empty() ? installed_content_folder() : o.content_folder;
}

void Host::frame() {
    rt_->frame(dt_);
    // The deadline counts from the start, not from the previous frame, so delays do not add up: at
    // a game time of 2.5 s the frame ends no earlier than 2.5 s after `wall_start_`. A deadline
    // already past returns at once.
    if (wall_start_)
        std::this_thread::sleep_until(*wall_start_ + std::chrono::duration<double>(rt_->time().exact_time));
}

}  // namespace host
