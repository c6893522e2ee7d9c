// The built-in wording of the feature guide; the media host's texts replace it when they load.
#include "app/guide/feature_pages.h"

namespace guide {

// The position is the page number: entry 3, about uploading, appears with the pictures of
// feature_pages[3] and is replaced by guide_text3.txt, so reordering pages means moving all three
// together. Only a comma ends an entry; the literals between two commas join into one string. A
// comma lost between two pages would still compile, but would merge them, shift the later ones
// down and leave the last entry empty, whereas an extra one makes too many entries and fails to
// compile. The views point at string literals, which last for the whole run, and FeatureTexts
// copies them into strings that a download can replace.
const std::array<std::string_view, feature_count> built_in_feature_texts = {
    "<b>Summary</b>: After each speech in a practice room you get an analysis of how you spoke.\n\n"
    "- Open a practice room and press Begin on the speech panel.\n"
    "- Speak to the audience as you would in front of real people.\n"
    "- Press Stop when you have finished.\n"
    "- Read your results: pace, hesitations, keywords, loudness, eye contact and listenability.",

    "<b>Summary</b>: Your speeches can be recorded and saved on this device.\n\n"
    "- Give a speech in any practice room.\n"
    "- When it has been analysed, press Save.\n"
    "- Play your saved speeches back from the stats room.",

    "<b>Summary</b>: While you speak, the room tells you how you are doing.\n\n"
    "- Watch for the prompts about your speaking pace.\n"
    "- A prompt tells you when you speak too quietly.\n"
    "- Look around the whole audience, not only to one side.",

    "<b>Summary</b>: A speech can be uploaded to the learning portal.\n\n"
    "- After your speech has been analysed, press Save and Upload.\n"
    "- Choose whether to share the recording.\n"
    "- Find the recording on the learning portal afterwards.",

    "<b>Summary</b>: Speech insights describe the personality that your words convey.\n\n"
    "- Give a speech of a few minutes.\n"
    "- Press Speech Insights on the results panel.\n"
    "- Read the facets of personality found in your speech.",

    "<b>Summary</b>: You can present with your own slides.\n\n"
    "- Upload your slides as a PDF file on the learning portal, or open a PDF with the app.\n"
    "- Pick your slide deck in a practice room.\n"
    "- Turn the slides with the buttons beside the screen.",

    "<b>Summary</b>: Your speaker notes can scroll past you as an autocue.\n\n"
    "- Add your notes on the learning portal.\n"
    "- Open the autocue in a practice room.\n"
    "- Set the scrolling speed that suits you.",

    "<b>Summary</b>: The audience can ask you questions that you recorded beforehand.\n\n"
    "- Record your questions on the learning portal.\n"
    "- They download to the device when the app starts.\n"
    "- In a practice room the audience asks them one at a time.",

    "<b>Summary</b>: The listenability score tells how easy your speech is to follow.\n\n"
    "- Use short sentences and everyday words.\n"
    "- Give a speech and read the score on the results panel.\n"
    "- A higher score means an easier speech to listen to.",
};

}  // namespace guide
