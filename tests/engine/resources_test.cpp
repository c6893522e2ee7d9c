// Built-in resources by path: each kind found and missing, and damaged files refused at start-up.
#include <gtest/gtest.h>

#include <fstream>

#include "drive/driver.h"
#include "platform/resources.h"

namespace {

// A small but complete resource file with at least one entry of each kind. The damage test edits
// it by searching for exact pieces of text, so changing the spacing or wording here can break
// those cases. The entries also refer to each other by path: the lip-sync line and the avatar name
// clips, and the avatar's animator names the controller.
constexpr const char* sound_file = R"({"format": 1, "name": "resources",
 "assets": [
  {"path": "cca/audio_ambush/question0", "type": "audio_clip", "length": 2},
  {"path": "networking/male1/aud1_audio", "type": "audio_clip", "length": 3},
  {"path": "app_guide/images/record_speech", "type": "texture", "width": 8, "height": 4},
  {"path": "roleplay/sales_pitch_roleplay", "type": "text", "text": "Good morning."},
  {"path": "voip/avatar1", "type": "object", "object": {"name": "avatar1", "components": [
     {"type": "animator", "controller": "test/walk", "speed": 0.5}, {"type": "animation", "clips": [{"name": "wave", "length": 1.5}]},
     {"type": "audio_source"}, {"type": "lipsync_player"}, {"type": "audio_lipsync", "clip": "cca/audio_ambush/question0"}]}}],
 "lipsync": [{"path": "networking/male1/aud1", "clip": "networking/male1/aud1_audio", "mouth": [[0, "A"], [1.5, "E"]]}],
 "controllers": [{"path": "test/walk", "parameters": [{"name": "n", "type": "int"}],
   "layers": [{"name": "Base", "default": "walk", "states": [{"name": "walk", "length": 2, "loop": true}]}]}]})";

// One row per kind of resource. The name is the wording expected in the warning, and the function
// reports whether a lookup by path gave anything, which hides the different return types.
struct Kind {
    const char* name;
    const char* found_path;
    std::function<bool(const engine::Resources&, engine::Runtime&, const std::string&)> gives;
};

TEST(BuiltInResources, EachKindIsFoundByItsWholePathAndAMissingPathGivesNothingAndAWarning) {
    drive::Driver d;
    engine::Resources r(d.log(), sound_file);
    const Kind kinds[] = {
        {"audio clip", "cca/audio_ambush/question0", [](auto& r, auto&, auto& p) { return r.audio_clip(p) != nullptr; }},
        {"lip-sync data", "networking/male1/aud1", [](auto& r, auto&, auto& p) { return r.lipsync(p) != nullptr; }},
        {"picture", "app_guide/images/record_speech", [](auto& r, auto&, auto& p) { return r.picture(p) != nullptr; }},
        {"text", "roleplay/sales_pitch_roleplay", [](auto& r, auto&, auto& p) { return r.text(p).has_value(); }},
        {"object template", "voip/avatar1", [](auto& r, auto& rt, auto& p) { return r.create(rt, p) != nullptr; }},
        {"animator controller", "test/walk", [](auto& r, auto&, auto& p) { return r.controller(p) != nullptr; }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(k.gives(r, d.rt(), k.found_path));
        // Clears what the successful lookup may have logged, so the warning checked below can only
        // come from the failed one.
        d.log().clear();
        const std::string missing = std::string(k.found_path) + "_missing";
        EXPECT_FALSE(k.gives(r, d.rt(), missing));
        EXPECT_TRUE(d.log().contains(std::string("No built-in ") + k.name + " at \"" + missing + "\""));
    }
    d.log().clear();
    EXPECT_FALSE(r.audio_clip("question0")) << "a short name is not a path";
    // A path that is not found counts as a warning, not as an error.
    EXPECT_TRUE(d.errors().empty());
}

TEST(BuiltInResources, LipSyncDataCarryTheirClipAndMouthTrackAndPicturesTheirPath) {
    drive::Driver d;
    engine::Resources r(d.log(), sound_file);
    const auto line = r.lipsync("networking/male1/aud1");
    ASSERT_TRUE(line && line->clip);
    // The line holds the clip itself, not just its path: 3 seconds is the length given in the
    // clip's own entry.
    EXPECT_FLOAT_EQ(line->clip->length(), 3);
    ASSERT_EQ(line->mouth.size(), 2u);
    EXPECT_EQ(line->mouth[1].shape, "E");
    // A picture is named by its whole path, while a clip is named by the last part of its path, as
    // the avatar test shows with aud1_audio.
    EXPECT_EQ(r.picture("app_guide/images/record_speech")->name, "app_guide/images/record_speech");
}

TEST(BuiltInResources, AnObjectTemplatesAnimatorTakesItsControllerFromTheResources) {
    drive::Driver d;
    // Uses the resources the host installed rather than the text above, so this test depends on
    // the installed content having the seated avatar and its controller.
    engine::Resources* r = engine::find_resources(d.rt());
    ASSERT_TRUE(r) << "the host installs the content's resources";
    engine::Object* seated = r->create(d.rt(), "audience/avatar_seated");
    ASSERT_TRUE(seated);
    const auto* anim = seated->get<engine::Animator>();
    ASSERT_TRUE(anim && anim->controller());
    EXPECT_EQ(anim->controller()->name, "audience/seated");
}

TEST(BuiltInResources, ObjectTemplatesCarryTheAnimationAndLipSyncParts) {
    drive::Driver d;
    // These resources belong to the test alone and are not registered with the runtime. The
    // animator looks its controller up through the runtime, so "test/walk" gives null although
    // this file defines it.
    engine::Resources r(d.log(), sound_file);
    engine::Object* avatar = r.create(d.rt(), "voip/avatar1");
    ASSERT_TRUE(avatar);
    d.run_frames(1);
    EXPECT_FLOAT_EQ(avatar->get<engine::Animator>()->speed, 0.5f);
    EXPECT_EQ(avatar->get<engine::Animator>()->controller(), nullptr) << "this file's controllers are not the runtime's";
    ASSERT_EQ(avatar->get<engine::Animation>()->clips.size(), 1u);
    EXPECT_FLOAT_EQ(avatar->get<engine::Animation>()->clips[0].length, 1.5f);
    auto* mouth = avatar->get<engine::AudioLipSync>();
    ASSERT_TRUE(mouth->clip);
    // The template gave the mouth its clip, so it can play without further setup.
    mouth->play();
    d.run_frames(1);
    EXPECT_TRUE(mouth->is_talking());
    // The player and the mouth share the object's one audio source, so the new line's clip
    // replaces the one that was playing.
    avatar->get<engine::LipSyncPlayer>()->play(r.lipsync("networking/male1/aud1"), 0);
    EXPECT_EQ(avatar->get<engine::AudioSource>()->clip()->name(), "aud1_audio");
}

TEST(BuiltInResources, ADamagedFileIsRefusedSayingWhatIsWrong) {
    // The last field is a piece of the message the error must contain, so that each case fails for
    // its own reason and not for some other damage.
    struct Case { const char* what; std::string bytes; const char* says; };
    const std::string base = sound_file;
    // Works on a copy and changes only the first match. The searched text must be present, or
    // replace throws std::out_of_range and ends the test.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // All but the first and last cases stay well-formed JSON of the right shape, so they reach the
    // checks on content. The transition case swaps the loop flag for a transition to "run", a
    // state the layer does not have. The last is 100 nested arrays, which must be refused for
    // their depth.
    const Case cases[] = {
        {"truncated", base.substr(0, base.size() / 2), "not a JSON object"},
        {"clip of a lip-sync entry", replaced("\"clip\": \"networking/male1/aud1_audio\"", "\"clip\": \"nowhere\""), "names the clip \"nowhere\""},
        {"negative mouth time", replaced("[1.5, \"E\"]", "[-1, \"E\"]"), "mouth time is out of range"},
        {"transition target", replaced("\"loop\": true}", "\"transitions\": [{\"to\": \"run\", \"exit_time\": 1}]}"), "\"run\""},
        {"unknown asset key", replaced("\"width\": 8", "\"wide\": 8"), "unknown key \"wide\""},
        {"unknown list", replaced("\"lipsync\":", "\"lipsink\": [], \"lipsync\":"), "unknown key \"lipsink\""},
        {"too deep", std::string(100, '[') + std::string(100, ']'), "deeper than"},
    };
    drive::Driver d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            engine::Resources r(d.log(), c.bytes);
            // Reached only if the constructor accepted the bytes. It records a failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(BuiltInResources, ADamagedResourceFileStopsTheStart) {
    const auto folder = std::filesystem::temp_directory_path() / "rostrava-damaged-resources";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // host reads it. It breaks off inside the asset list.
    std::ofstream(folder / "resources.json") << "{\"format\": 1, \"name\": \"resources\", \"assets\": [";
    host::Options o;
    o.content_folder = folder;
    // The bundles come from the installed content, which leaves the resource file as the only
    // damaged part of the start.
    o.bundle_folder = host::installed_content_folder() / "bundles";
    try {
        host::Host h(o);
        ADD_FAILURE() << "started";
    } catch (const host::StartError& e) {
        EXPECT_NE(std::string(e.what()).find("resources.json are damaged"), std::string::npos) << e.what();
    }
    // Placed after the handler so that the folder is removed whether the host started or refused.
    std::filesystem::remove_all(folder);
}

}  // namespace
