/*
 * Puts the speaker's notes on the rising panel, batch by batch when they come from the downloaded
 * file and in one piece when they come from external storage. ReadString fills the text while it
 * is transparent and reveals the start button. The inherited scroll then calls risen, through
 * which new_text swaps in the next batch and starts the scroll again.
 */
#include "course/aids/autocue.h"

#include <algorithm>

#include "course/aids/notes_text.h"
#include "platform/android.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace aids {
namespace {

// What follows the last newline is kept as a line even if empty: "a\nb\n" gives "a", "b" and "".
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

}  // namespace

void autocue::ReadString() {
    set_text_alpha(0);
    if (!read_downloaded_notes() && !read_external_notes()) return;
    start_button->set_active(true);
}

bool autocue::read_downloaded_notes() {
    const auto notes = read_notes(runtime().data_folder() / engine::notes_file_name, log());
    if (!notes) return false;
    linesInFile = split_lines(*notes);
    number_lines = static_cast<int>(linesInFile.size());
    batch_num_lines = static_cast<float>(number_lines / batch_num_lines_divider);
    // The field is set, not added to: a copy of the autocue shows its first batch only once.
    autocue_text->set_text("");
    show_batch(0);
    return true;
}

bool autocue::read_external_notes() {
    const std::filesystem::path file =
        engine::external_storage_file(service<engine::Android>().working_directory(),
                                      settings().get_string("internal_storage_location"), engine::external_notes_file_name);
    if (file.empty()) return false;
    const auto notes = read_notes(file, log());
    if (!notes) return false;
    // The line fields are left alone here; with batch_num_lines still at its initial 0, new_text
    // returns at once and this text is never replaced.
    autocue_text->set_text(*notes);
    return true;
}

void autocue::show_batch(int first_line) {
    const int end = std::min(first_line + batch_num_lines_divider, number_lines);
    std::string text = autocue_text->text();
    for (int i = first_line; i < end; ++i) text += linesInFile[static_cast<std::size_t>(i)] + "\n";
    autocue_text->set_text(std::move(text));
}

void autocue::new_text() {
    // Once the last batch has risen, risen keeps coming every frame, and this test turns those
    // calls into nothing.
    if (static_cast<float>(num_loops) == batch_num_lines) return;
    // show_batch appends to the field, so the old batch has to be cleared first.
    autocue_text->set_text("");
    num_loops += 1;
    show_batch(num_loops * batch_num_lines_divider);
    set_text_alpha(0);
    start_autocue();
}

// The new text needs a frame to be laid out before its height can be read; it stays transparent
// until then.
engine::Routine autocue::get_text_height() {
    co_await engine::next_frame();
    set_text_alpha(1);
    measured();
}

void autocue::close_autocue() {
    if (engine::Object* collider = autocue_obj->child(autocue_obj->name() + "_collider"))
        runtime().destroy(*collider);
    trigger_scroll_int = 0;
    autocue_obj->set_active(false);
    close_button->set_active(false);
    start(clone_object());
}

engine::Routine autocue::clone_object() {
    co_await engine::seconds(1);
    // The old object is destroyed only once a copy exists, so a failed copy does not leave the
    // scene without an autocue.
    if (runtime().copy(object(), object().parent())) runtime().destroy(object());
}

}  // namespace aids
