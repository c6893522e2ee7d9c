// The transcript reader's texts: three short speeches of our own, four blocks each.
#include "scenes/kits/presentation_aids.h"

namespace kits {

// The order must match the reader's table of operations, which is read with the same index. `name`
// is also the suffix of the scene objects, so changing valdory would rename text_canvas_valdory
// and its children. Each entry fills all four blocks: with one missing the code would still
// compile and show an empty block, while a fifth would not compile. A \n breaks the line inside a
// block. The views point at string literals, which last for the whole program.
const std::array<TranscriptText, 3> transcript_texts = {{
    {"brennaway",
     {"Friends, we did not come this far to stop at the river.\nThe bridge is not built yet, but the stones are in our hands.",
      "Every town along this valley has sent its people.\nThey ask for nothing but the chance to carry their share.",
      "Some will say the water is too fast and the winter too near.\nThey said the same of every road we ever walked.",
      "So let us lay the first stone tonight,\nand let the morning find us on the other bank."}},
    {"valdory",
     {"I stand before you as a teacher, not a general.\nMy lessons were taught in small rooms to patient children.",
      "Those children are grown now, and they are listening.\nThey want to know whether we meant what we taught them.",
      "We told them that fairness is not a gift but a habit.\nHabits are kept by people, one ordinary day at a time.",
      "Let this hall be the first room where we keep it again,\nand let them see us keep it."}},
    {"pellidor",
     {"Ladies and gentlemen of the assembly, thank you.\nI will be brief, because the work ahead is long.",
      "Our harbour fed this city for three hundred years.\nToday its cranes stand still and its young people leave.",
      "I do not promise the old trade will return.\nI promise that we will build a new one, together and in the open.",
      "Give us five years and your honest judgement.\nIf we fail, you will know it first, for you will be beside us."}},
}};

}  // namespace kits
