// The down-the-line interview's practice paragraphs and passes. The paragraphs are of one
// laid-out height on the teleprompter (20 lines of 36 characters), so one measurement serves
// every pass.
#include "scenarios/presentation/course_media_down_line.h"

namespace presentation {
namespace {

using L = course_media_down_line;

// Neighbouring string literals join into one, so only the comma after a paragraph's last piece
// separates the entries. A comma lost there would merge two paragraphs and leave the third entry
// empty; one too many would not compile. Keep the space at the end of each inner piece, or two
// words run together.
const std::array<std::string, 3> paragraphs = {
    "Good evening. Tonight I want to talk about the town we share and the choices in front of us. For years we have "
    "said that our streets, our schools and our parks belong to everyone, and for years we have meant it. But meaning "
    "it is not enough. A promise is kept in the small decisions of every week: the bus that runs on time, the library "
    "that opens its doors on a Sunday, the clinic that answers the phone. When those small things work, nobody "
    "notices. When they fail, everybody does. So my message is simple. We will keep the small promises first, because "
    "they are the ones that people live with every single day, and because trust is built one kept promise at a time. "
    "That is the work, and it starts tomorrow morning.",
    "Let me be clear about what we have learned this year. We learned that when the river rose, neighbours did not "
    "wait to be asked. They filled sandbags, they opened their kitchens and they drove strangers to safety. We learned "
    "that our volunteers are our greatest strength, and that our plans were not as strong as our people. We have now "
    "rewritten those plans with the people who lived through the flood. Every street has a named contact, every "
    "school has a shelter kit, and every family can find the nearest safe place on a single page. None of this is "
    "glamorous. All of it matters. And none of it would exist without the hundreds of you who gave your evenings to "
    "make it real, week after week.",
    "Finally, a word about the years ahead. Change is coming to the way we work, travel and learn, and it will not "
    "wait for us to feel ready. We can meet it with fear, or we can meet it with a plan. I choose the plan. We will "
    "train young people for the jobs that are arriving, not the jobs that are leaving. We will help small firms reach "
    "new customers far beyond our valley. And we will measure our success not by the size of our budget, but by the "
    "number of people who can say, next year, that their lives are a little easier than they were. If we keep that "
    "measure in front of us, we will not go far wrong. Thank you for listening, and thank you once more for "
    "everything you do for this town.",
};

// In the order of the passes: medium, fast, slow.
const std::array<DownLinePass, 3> pass_rows = {{
    {&L::speed_intro1, 9, &L::speed_intro2},
    {&L::speed_intro2, 14, &L::speed_intro3},
    {&L::speed_intro3, 6, &L::end_scene_canvas},
}};

}  // namespace

// text_trans starts as a copy of these paragraphs, and ReadString() overwrites all three entries
// of that copy when it finds notes, so the table itself stays as it is.
const std::array<std::string, 3>& course_media_down_line::practice_paragraphs() { return paragraphs; }
// The rows form a chain: the panel shown after one pass is the one hidden as the next begins.
// frame() picks the row by the number of passes ended, not by the pass that was started, so the
// passes have to be run in this order. The speed alone sets how long a pass lasts. With a laid-out
// height of 400, the text starts at -200 and the pass ends once less than 5 of the 400 units
// remain, after about 395 / 9 = 44 s at medium, 28 s at fast and 66 s at slow speed.
const std::array<DownLinePass, 3>& course_media_down_line::passes() { return pass_rows; }

}  // namespace presentation
