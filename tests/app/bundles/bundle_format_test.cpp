/*
 * Feeds manifest text to parse_manifest and checks what is refused, with which message, and what
 * an accepted manifest turns into. A parse gives either a manifest or an error text. The manifest
 * goes into a Bundle, which hands out clips, textures and texts by name and builds objects or
 * whole scenes in the driver's runtime. The manifests are put together from small asset strings
 * with the manifest fixture, so a case shows little beyond the part it is about. Tests that only
 * parse or look up assets need no driver; those that create objects do.
 */
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/runtime/asset_bundles_manifest.h"
#include "tests/app/bundles/bundle_fixtures.h"

namespace {

using bundle_test::manifest;

// Shared by several tests. The inactive lamp with its half-transparent red, the sign's text and
// the room's pose are read back one by one in the test of created objects, so a change here has to
// be made there as well.
const char* const object_asset =
    R"({"path": "assets/env/room.prefab", "type": "object", "object": {"name": "room", "pos": [1, 2, 3], "euler": [0, 90, 0],
        "children": [{"name": "lamp", "active": false, "components": [{"type": "renderer", "material": {"color": [1, 0, 0, 0.5]}}]},
                     {"name": "sign", "components": [{"type": "text", "text": "Exit"}]}]}})";

// `n` copies of `item`, comma-separated.
std::string repeated(const std::string& item, std::size_t n) {
    std::string out;
    // Room for each item and its comma, so that half a million copies are appended without the
    // string growing again and again.
    out.reserve(n * (item.size() + 1));
    // The comma goes before every item but the first, since JSON allows none at the end: three
    // copies of 0 give 0,0,0.
    for (std::size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
    return out;
}

// Wraps a leaf from the inside out, so a depth of 40 gives 41 objects. That alone would stay under
// a limit of 64, but each level adds an object and a children array to the JSON nesting, which
// makes more than 80 levels.
std::string nested(int depth) {
    std::string tree = R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) tree = R"({"name": "n", "children": [)" + tree + "]}";
    return R"({"path": "deep", "type": "object", "object": )" + tree + "}";
}

// Each case names a part of the message it must produce, so that it cannot pass by being refused
// for some other reason.
TEST(BundleFormat, RejectsMalformedAndUnboundedManifests) {
    const std::string good = manifest("b", object_asset);
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // Ranges count at their expanded size. x{1..3} stands for x1, x2 and x3 and so collides with a
    // plain x2, and five ranges of 1000 make 5000 assets, over 4096, although a range of 1000 is
    // itself accepted. Clips and images are also refused for their sum: 200 clips of 600 s at a
    // rate of 48000 come to 5,760,000,000 samples, and 40 images of 1024 by 1024 to 41,943,040
    // pixels.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"other format", R"({"format": 2, "name": "b", "assets": []})", "format is not 1"},
        {"no name", R"({"format": 1, "assets": []})", "has no \"name\""},
        {"unknown type", manifest("b", R"({"path": "a.bin", "type": "script"})"), "unknown type \"script\""},
        {"a file to read", manifest("b", R"({"path": "a.mp3", "type": "audio_clip", "length": 1, "file": "/etc/passwd"})"),
         "unknown key \"file\""},
        {"name too long", manifest("b", R"({"path": ")" + std::string(161, 'a') + R"(", "type": "text", "text": ""})"),
         "1 to 160 characters"},
        {"control character", manifest("b", R"({"path": "a\nb", "type": "text", "text": ""})"), "control character"},
        {"path twice", manifest("b", R"({"path": "x{1..3}", "type": "text", "text": ""}, {"path": "x2", "type": "text", "text": ""})"),
         "\"x2\" appears twice"},
        {"long range", manifest("b", R"({"path": "x{1..2000}.mp3", "type": "audio_clip", "length": 1})"), "too long range"},
        {"too many assets",
         manifest("b", R"({"path": "a{1..1000}", "type": "text", "text": ""}, {"path": "b{1..1000}", "type": "text", "text": ""},
                         {"path": "c{1..1000}", "type": "text", "text": ""}, {"path": "d{1..1000}", "type": "text", "text": ""},
                         {"path": "e{1..1000}", "type": "text", "text": ""})"),
         "more than 4096 assets"},
        {"clips too long together", manifest("b", R"({"path": "a{1..200}.mp3", "type": "audio_clip", "length": 600, "rate": 48000})"),
         "clips come to more than"},
        {"images too large together", manifest("b", R"({"path": "s{1..40}.png", "type": "texture", "width": 1024, "height": 1024})"),
         "images come to more than"},
        {"bad range", manifest("b", R"({"path": "x{a..3}", "type": "text", "text": ""})"), "not a whole number"},
        {"clip length", manifest("b", R"({"path": "a.mp3", "type": "audio_clip", "length": -1})"), "out of range"},
        {"unknown component", manifest("b", R"({"path": "o", "type": "object", "object": {"name": "o", "components": [{"type": "script"}]}})"),
         "unknown component \"script\""},
        {"bad colour", manifest("b", R"({"path": "o", "type": "object", "object": {"name": "o", "components": [{"type": "renderer", "material": {"color": [2, 0, 0, 1]}}]}})"),
         "bad value for \"material\""},
        {"too deep", manifest("b", nested(40)), "deeper than 64"},
        {"too large", std::string(bundles::limits::bundle_bytes + 1, ' '), "larger than"},
        // Counted while parsing, so a flood of small values is refused in time linear in its size.
        {"too many empty objects", manifest("b", repeated("{}", bundles::limits::json_values)), "more than 500000 JSON values"},
        {"too many numbers", manifest("b", R"({"path": "o", "type": "object", "object": {"name": "o", "pos": [)" +
                                               repeated("0", bundles::limits::json_values) + "]}}"),
         "more than 500000 JSON values"},
    };
    for (const Case& c : cases) {
        // The oversized text is nothing but spaces, which would be a JSON error if it were parsed,
        // so its message shows that the size is checked first. The floods hold exactly the
        // permitted number of small values; the manifest's own values around them take the count
        // over the limit.
        const bundles::ParseResult r = bundles::parse_manifest(c.text);
        EXPECT_EQ(r.manifest, nullptr) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(BundleFormat, ExpandsRangesInBundleOrderAndNamesAssetsByStem) {
    const auto r = bundles::parse_manifest(manifest(
        "b", std::string(R"({"path": "assets/a/Distractions{1..11}.mp3", "type": "audio_clip", "length": 2},)") + object_asset +
                 R"(, {"path": "texts/roleplay.txt", "type": "text", "text": "You are the buyer."},
                    {"path": "slides/p_Slide0.png", "type": "texture", "width": 8, "height": 6})"));
    ASSERT_NE(r.manifest, nullptr) << r.error;
    bundles::Bundle b(r.manifest);
    const auto names = b.asset_names();
    // Eleven clips from the range, then the room, the text and the picture. The range runs in
    // number order, so Distractions11 comes at index 10; sorted as text it would stand before
    // Distractions2.
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[0], "assets/a/Distractions1.mp3");
    EXPECT_EQ(names[10], "assets/a/Distractions11.mp3");
    EXPECT_EQ(names[11], "assets/env/room.prefab");
    // By short name or by full path: the same clip, made once.
    auto clip = b.audio_clip("Distractions11");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip, b.audio_clip("assets/a/Distractions11.mp3"));
    EXPECT_EQ(clip->name(), "Distractions11");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_EQ(b.audio_clip("Distractions12"), nullptr);
    EXPECT_EQ(b.audio_clip("room"), nullptr);   // an object is not a clip
    // A lookup goes by kind as well as by name. The clip exists, but asked for as a texture it
    // gives null and as a text nullopt, so a caller cannot tell a wrong kind from a missing asset.
    EXPECT_EQ(b.texture("Distractions1"), nullptr);
    EXPECT_EQ(b.text("roleplay"), "You are the buyer.");
    EXPECT_EQ(b.text("Distractions1"), std::nullopt);
    auto slide = b.texture("p_Slide0");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->name, "p_Slide0");
    // Four bytes a pixel: the declared 8 by 6 gives 192.
    EXPECT_EQ(slide->width * slide->height * 4, static_cast<int>(slide->rgba.size()));
}

TEST(BundleFormat, CreatedObjectsKeepPoseNamesAndPartsAndOutliveTheBundle) {
    drive::Driver d;
    // Held by pointer so that the bundle's life can end in the middle of the test, before the
    // checks. What they read must then belong to the objects or be kept alive by them.
    auto b = std::make_shared<bundles::Bundle>(bundles::parse_manifest(manifest("b", object_asset)).manifest);
    engine::Object* room = b->create(d.rt(), "room");
    ASSERT_NE(room, nullptr);
    // An unknown name gives null, and it is asked for while the bundle is still there, so the
    // result is not due to the reset.
    EXPECT_EQ(b->create(d.rt(), "no_such_object"), nullptr);
    b.reset();
    d.run_frames(1);
    EXPECT_EQ(room->name(), "room");
    EXPECT_EQ(room->transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_NEAR(room->transform().euler_angles().y, 90, 1e-3);
    EXPECT_TRUE(d.shown("sign"));
    EXPECT_EQ(d.text("sign"), "Exit");
    EXPECT_FALSE(d.shown("lamp"));
    // Inactive does not mean absent: the lamp was created too and is reached through its parent.
    engine::Object* lamp = room->child("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->get<engine::Renderer>()->material->color, (engine::Color{1, 0, 0, 0.5f}));
    // A live copy is rebuilt from the template the bundle left behind.
    lamp->get<engine::Renderer>()->material->color = engine::Color::green();
    // The lamp turned green after it was created, so green in the copy, and not the red of the
    // manifest, shows that the copy takes over the live state.
    engine::Object* copy = d.rt().copy(*room);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->child("lamp")->get<engine::Renderer>()->material->color, engine::Color::green());
    EXPECT_TRUE(d.errors().empty());
}

TEST(BundleFormat, AnAudioSourceTakesItsClipLoopAndBeginFlag) {
    drive::Driver d;
    // The sources name their clip by its stem, and it comes from the same bundle. The quiet one
    // leaves out both flags, so it also shows that a source does not start playing unless told to.
    const std::string assets =
        R"({"path": "assets/audio/hum.mp3", "type": "audio_clip", "length": 4.0},
           {"path": "assets/env/hall.prefab", "type": "object", "object": {"name": "hall", "children": [
              {"name": "background", "components": [{"type": "audio_source", "clip": "hum", "loop": true, "play_on_begin": true}]},
              {"name": "quiet", "components": [{"type": "audio_source", "clip": "hum"}]}]}})";
    auto b = std::make_shared<bundles::Bundle>(bundles::parse_manifest(manifest("b", assets)).manifest);
    ASSERT_NE(b->create(d.rt(), "hall"), nullptr);
    d.run_frames(1);
    auto* background = d.get<engine::AudioSource>("background");
    auto* quiet = d.get<engine::AudioSource>("quiet");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(background->is_playing());
    EXPECT_TRUE(background->loop);
    EXPECT_FALSE(quiet->is_playing());
    // A JSON 1 is a number, so it is refused and not converted to true.
    EXPECT_FALSE(bundles::parse_manifest(manifest("b", R"({"path": "x", "type": "object", "object": {"name": "x",
        "components": [{"type": "audio_source", "play_on_begin": 1}]}})")).error.empty())
        << "the flag is true or false";
}

TEST(BundleFormat, AddsAWholeSceneWithoutChangingTheActiveScene) {
    drive::Driver d;
    // Loaded first so that there is an active scene that could be replaced; the added roots have
    // to join it and leave it active.
    d.load("main_room_1");
    // The list of assets is empty, which is allowed: a bundle may hold nothing but scenes.
    const auto r = bundles::parse_manifest(manifest("s", "", R"([{"path": "scenes/hall.scene", "roots": [{"name": "hall", "children": [{"name": "podium"}]}, {"name": "lights"}]}])"));
    ASSERT_NE(r.manifest, nullptr) << r.error;
    bundles::Bundle b(r.manifest);
    EXPECT_EQ(b.scene_paths(), std::vector<std::string>{"scenes/hall.scene"});
    // An unknown path gives false and does not spoil the bundle, since the call after it succeeds.
    EXPECT_FALSE(b.add_scene(d.rt(), "scenes/other.scene"));
    EXPECT_TRUE(b.add_scene(d.rt(), "scenes/hall.scene"));
    // The podium is a child of the first root and the lights are the second root, so the two
    // checks cover both roots and a level below.
    EXPECT_TRUE(d.shown("podium"));
    EXPECT_TRUE(d.shown("lights"));
    EXPECT_EQ(d.active_scene(), "main_room_1");
}

}  // namespace
