#include "scenarios/presentation/course_media_down_line.h"

#include <fstream>
#include <iterator>

#include "course/lesson/lesson.h"
#include "course/lesson/references.h"
#include "platform/android.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace presentation {
namespace {

constexpr const char* camera_name = "camera_main";
constexpr const char* teleprompter_name = "Text_scroll_tele";

// The whole file, when it holds more than blanks: an empty text would end every pass at once.
std::optional<std::string> notes_with_words(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    return text;
}

}  // namespace

engine::Routine course_media_down_line::down_line_fn() {
    co_await lesson::wait_for_anchor(*this, camera_name);
    camera_main = runtime().find(camera_name);
    if (engine::Object* tele = runtime().find(teleprompter_name)) text_scroll = tele->get<engine::Text>();
    ReadString();
    co_await engine::next_frame();
    if (auto* text = text_scroll.get()) autotext_pos_start.y = text->laid_out_height();
    lesson::set_shown(camera_main, false);
}

void course_media_down_line::ReadString() {
    const std::filesystem::path file =
        engine::external_storage_file(service<engine::Android>().working_directory(),
                                      settings().get_string("internal_storage_location"), engine::external_notes_file_name);
    if (const auto notes = file.empty() ? std::nullopt : notes_with_words(file)) text_trans.fill(*notes);
    if (auto* text = text_scroll.get()) text->set_text(text_trans[0]);
}

void course_media_down_line::speed1_intro() {
    lesson::set_shown(scene_intro, false);
    lesson::set_shown(speed_intro1, true);
}

void course_media_down_line::begin_pass(std::size_t pass) {
    const DownLinePass& p = passes()[pass];
    lesson::set_shown(camera_main, true);
    lesson::set_shown(this->*p.panel, false);
    if (auto* text = text_scroll.get()) text->set_text(text_trans[pass]);
    scroll_text_vector3 = {0, p.speed, 0};
    time_started = time().time;
    trigger_scroll_int = 1;
}

void course_media_down_line::end_scroll() {
    trigger_scroll_int = 0;
    ++scroll_num;
    lesson::set_shown(camera_main, false);
}

// The text rises from half its height below the centre; the pass ends in the first frame that
// finds it within the margin of its end or past it, so a long frame cannot step over the end.
void course_media_down_line::frame() {
    if (trigger_scroll_int != 1) return;
    auto* text = text_scroll.get();
    if (!text) return;
    const engine::Vec3 half = autotext_pos_start * 0.5f;
    const engine::Vec3 at = scroll_text_vector3 * (time().time - time_started) - half;
    text->object().transform().set_local_position(at);
    if (half.y - at.y >= end_margin) return;
    end_scroll();
    const std::size_t done = static_cast<std::size_t>(scroll_num);
    if (done >= 1 && done <= passes().size()) lesson::set_shown(this->*passes()[done - 1].after, true);
}

}  // namespace presentation
