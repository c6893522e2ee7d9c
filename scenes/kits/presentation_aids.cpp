/*
 * Places the aids of a practice room and connects their buttons to the components that run them.
 * The three functions at the end choose a set of aids for a kind of room; the clock and the
 * elapsed-time display are in each set, the transcript reader only in the first. The reader is one
 * component serving three transcripts, so a row of member pointers tells the shared transcript
 * function which of its fields and operations belong to the text being built.
 */
#include "scenes/kits/presentation_aids.h"

#include <string>

#include "course/aids/clock.h"
#include "course/aids/time_change.h"
#include "course/aids/transcript_read.h"
#include "platform/ui.h"
#include "scenes/kits/autocue.h"
#include "scenes/kits/custom_questions.h"
#include "scenes/kits/videos.h"

namespace kits {
namespace {

using Reader = aids::transcript_read;
using Operation = void (Reader::*)();

// `fields` refers to the reader's own set of member pointers, so `r.*row.fields.canvas` reaches
// this transcript's canvas in whichever reader is passed.
struct TranscriptRow {
    const Reader::Reader& fields;
    Operation open, next, close;
};

// Paired by index with transcript_texts: element 1 is valdory in both. Reordering one table alone
// would put one transcript's objects and text behind another's fields and operations.
const TranscriptRow transcript_rows[] = {
    {Reader::brennaway, &Reader::transcript_section_brennaway, &Reader::next_transcript_section_brennaway,
     &Reader::close_transcript_brennaway},
    {Reader::valdory, &Reader::transcript_section_valdory, &Reader::next_transcript_section_valdory,
     &Reader::close_transcript_valdory},
    {Reader::pellidor, &Reader::transcript_section_pellidor, &Reader::next_transcript_section_pellidor,
     &Reader::close_transcript_pellidor},
};

void bound_button(engine::SceneBuilder& s, Reader& r, std::string name, engine::Object* parent, Operation op) {
    button(s, std::move(name), parent).bind(r, op);
}

void transcript(engine::SceneBuilder& s, Reader& r, const TranscriptRow& row, const TranscriptText& text,
                engine::Object& picker) {
    // The suffix keeps names distinct across the transcripts: the first block of brennaway becomes
    // text_block1_brennaway.
    const std::string tail = "_" + std::string(text.name);
    bound_button(s, r, "transcript_section" + tail, &picker, row.open);
    engine::Object& canvas = hidden(s.object("text_canvas" + tail));
    canvas.add<engine::Canvas>();
    s.wire(r, r.*row.fields.canvas, "text_canvas" + tail, canvas);
    // Each block starts hidden inside a canvas that is hidden too, so both have to be shown before
    // any text appears.
    for (std::size_t i = 0; i < text.blocks.size(); ++i) {
        const std::string name = "text_block" + std::to_string(i + 1) + tail;
        engine::Object& block = hidden(s.object(name, &canvas));
        block.add<engine::Text>().set_text(std::string(text.blocks[i]));
        s.wire(r, (r.*row.fields.blocks)[i], name, block);
    }
    engine::Button& next = button(s, "next_section_button" + tail, &canvas);
    next.bind(r, row.next);
    s.wire(r, r.*row.fields.next_button, "next_section_button" + tail, next.object());
    bound_button(s, r, "close_transcript" + tail, &canvas, row.close);
}

}  // namespace

void clock_and_timer(engine::SceneBuilder& s) {
    engine::Object& face = s.object("clock");
    auto& clock = face.add<aids::Clock>();
    s.wire(clock, clock.pointerMinutes, "pointerMinutes", s.object("pointerMinutes", &face));
    s.wire(clock, clock.pointerHours, "pointerHours", s.object("pointerHours", &face));

    engine::Object& display = s.object("time_change");
    // Added before time_change, so the text is already on the object when that component arrives.
    display.add<engine::Text>();
    auto& timer = display.add<aids::time_change>();
    button(s, "reset_time_start", &display).bind(timer, &aids::time_change::reset_time_start);
    button(s, "stop_timer", &display).bind(timer, &aids::time_change::stop_timer);
}

void transcripts(engine::SceneBuilder& s) {
    engine::Object& host = s.object("transcript_read");
    auto& r = host.add<Reader>();
    engine::Button& on = button(s, "turn_transcript_on", &host);
    on.bind(r, &Reader::pick_transcript_selected);
    s.wire(r, r.turn_transcript_on, "turn_transcript_on", on.object());

    // The picker has to exist before the loop below, which puts one button per transcript into it.
    engine::Object& picker = hidden(s.object("pick_transcript", &host));
    picker.add<engine::Canvas>();
    s.wire(r, r.pick_transcript, "pick_transcript", picker);
    bound_button(s, r, "close_pick_transcript_selected", &picker, &Reader::close_pick_transcript_selected);
    bound_button(s, r, "show_transcript_info", &picker, &Reader::show_transcript_info);

    engine::Object& info = hidden(s.object("transcript_info", &host));
    s.wire(r, r.transcript_info, "transcript_info", info);
    bound_button(s, r, "hide_transcript_info", &info, &Reader::hide_transcript_info);

    for (std::size_t i = 0; i < transcript_texts.size(); ++i)
        transcript(s, r, transcript_rows[i], transcript_texts[i], picker);
}

void presentation_aids(engine::SceneBuilder& s) {
    notes_autocue(s);
    custom_questions(s);
    clock_and_timer(s);
    transcripts(s);
}

void speaking_aids(engine::SceneBuilder& s) {
    notes_autocue(s);
    clock_and_timer(s);
}

void roleplay_aids(engine::SceneBuilder& s) {
    roleplay_autocue(s);
    clock_and_timer(s);
}

}  // namespace kits
