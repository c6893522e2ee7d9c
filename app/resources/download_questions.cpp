/*
 * Downloads question clips one after another until a request fails, a file cannot be stored or the
 * limit is reached. PostRequestNotes sends the same request on every pass, and question_num both
 * names the next file and counts those stored. The flags download_complete and questions_uploaded
 * decide when the loop ends and whether the success sign appears. Afterwards copy_audio_to_10
 * fills a folder of one to nine clips up to ten with random duplicates.
 */
#include "app/resources/download_questions.h"

#include "app/resources/resource_request.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace resources {
namespace fs = std::filesystem;

std::string custom_question_name(int number) { return "custom_q" + std::to_string(number) + ".mp3"; }

void download_questions::begin() {
    if (identity_stored(settings())) start(PostRequestNotes());
}

engine::Routine download_questions::PostRequestNotes() {
    user_email = settings().get_string("user_email");
    const ResourceRequest request = resource_request(*this, "/resources/questions");
    while (download_complete != 1) {
        const web::Request reply = send(*this, request);
        co_await reply;
        if (reply.failed()) log().warning(reply.error());
        if (reply.failed() || !store_question(reply.bytes())) {
            download_complete = 1;
        } else {
            co_await engine::next_frame();
            ++question_num;
            start(confirm_download(*this, request));
            if (question_num >= max_questions) {
                log().warning("Question download stopped after " + std::to_string(max_questions) + " files");
                download_complete = 1;
            }
        }
        if (download_complete == 1) download_in_progress->set_active(false);
        if (download_complete == 1 && questions_uploaded == 1) co_await show_for(success_questions_download, 4);
        co_await engine::seconds(0.1f);
    }
    copy_audio_to_10();
}

bool download_questions::store_question(const std::vector<std::uint8_t>& bytes) {
    download_in_progress->set_active(true);
    const fs::path folder = runtime().data_folder() / questions_folder_name;
    std::error_code ec;
    // The old set is cleared only once the first new file has arrived, so a first request that
    // fails leaves the earlier questions in place.
    if (question_num == 0) {
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        if (ec) {
            log().error("Cannot create " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    if (std::string error; !engine::replace_file(folder / custom_question_name(question_num), bytes, error)) {
        log().error(error);
        return false;
    }
    questions_uploaded = 1;
    return true;
}

void download_questions::copy_audio_to_10() {
    const fs::path folder = runtime().data_folder() / questions_folder_name;
    if (!fs::is_directory(folder)) return;
    get_audio_from_folder.clear();
    for (const auto& f : engine::list_files(folder, ".mp3")) get_audio_from_folder.push_back(f.filename().string());
    const int count = static_cast<int>(get_audio_from_folder.size());
    // An empty folder has nothing to copy from, and ten or more files need no filling.
    if (count < 1 || count > 9) return;
    int target = count;
    // Makes 10 - count copies: with three clips, i runs from 0 to 6 and adds seven, normally
    // custom_q3.mp3 to custom_q9.mp3. The source list is not refreshed, so copies come only from
    // the clips found at the start.
    for (int i = 0; i <= 9 - count; ++i) {
        const std::string& source = get_audio_from_folder[random().range(0, count)];
        std::error_code ec;
        while (fs::exists(folder / custom_question_name(target), ec)) ++target;   // never replace a question
        fs::copy_file(folder / source, folder / custom_question_name(target++), ec);
        if (ec) log().error("Cannot copy question " + source + ": " + ec.message());
    }
}

}  // namespace resources
