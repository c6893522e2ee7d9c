// Engine parts for the user interface and rendering: texts, buttons, images, input fields,
// toggles, scroll areas, canvases, renderers with materials, lines, cameras, gaze targets,
// the virtual keyboard and the lens-flare layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace engine {

struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<const Texture> main_texture;
    bool emission = false;
    Color emission_color = Color::black();
};

// A text (flat or 3D). Its laid-out height (lines x line height) is computed at the end of the
// frame in which the text changed.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    Color color = Color::white();
    float font_size = 14;
    float line_height = 1;
    int chars_per_line = 0;   // 0: lines break only at line feeds
    float laid_out_height() const { return laid_out_height_; }

    void copy_state_from(const Component& other) override;

private:
    void layout();
    std::string text_;
    float laid_out_height_ = 0;
    bool layout_queued_ = false;
};

// The colours a button shows; only the colour that code sets changes, the rest stay.
struct ColorBlock {
    Color normal = Color::white();
    Color highlighted = {0.96f, 0.96f, 0.96f, 1};
    Color pressed = {0.78f, 0.78f, 0.78f, 1};
    Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
public:
    bool interactable = true;
    ColorBlock colors;
    // Called in order on each accepted click.
    std::vector<std::function<void()>> on_click;

    void add_listener(std::function<void()> fn) { on_click.push_back(std::move(fn)); }
    template <class T>
    void bind(T& target, void (T::*op)());
    template <class T, class A>
    void bind(T& target, void (T::*op)(A), A arg);

    // Refused when the button is hidden, disabled, not interactable, its image takes no pointer
    // hits, or its canvas's pointer receiver is off. Returns whether it was accepted.
    bool click();
    bool accepts_clicks() const;

    void copy_state_from(const Component& other) override;
};

class Image : public Component {
public:
    std::shared_ptr<const Texture> sprite;
    Color color = Color::white();
    bool raycast_target = true;   // takes pointer hits
    void copy_state_from(const Component& other) override;
};

class InputField : public Component {
public:
    bool interactable = true;
    const std::string& text() const { return text_; }
    void set_text(std::string t);   // by code: no end-of-editing event
    // The user typed `t` and finished editing: sets the text and raises end-of-editing.
    void submit(std::string t);
    void append(std::string_view t);  // the virtual keyboard types: no end-of-editing event
    std::vector<std::function<void(const std::string&)>> on_end_edit;
    void copy_state_from(const Component& other) override;

private:
    std::string text_;
};

class Toggle : public Component {
public:
    bool interactable = true;
    bool is_on() const { return on_; }
    void set_is_on(bool on);
    std::vector<std::function<void(bool)>> on_value_changed;
    void copy_state_from(const Component& other) override;

private:
    bool on_ = false;
};

class ScrollArea : public Component {
public:
    Ref<Object> content;
    float normalized_position = 1;  // 1: top
};

// A canvas takes pointer input while its receiver is on.
class Canvas : public Component {
public:
    bool pointer_receiver = true;
    void copy_state_from(const Component& other) override;
};

// A world-space canvas bent around the viewer; its collider is a child object made when the canvas
// wakes, named after the canvas's object and "_collider", so that its owner can find its own.
class CurvedCanvas : public Canvas {
public:
    static constexpr const char* collider_suffix = "_collider";
    void wake() override;
};

class Renderer : public Component {
public:
    Renderer();
    // Each renderer holds its own material; assigning replaces it.
    std::shared_ptr<Material> material;
    void copy_state_from(const Component& other) override;
};

class LineRenderer : public Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>();
    float start_width = 0.1f, end_width = 0.1f;
    std::vector<Vec3> positions;
    void copy_state_from(const Component& other) override;
};

class Camera : public Component {
public:
    bool main = false;  // the scene's main camera (the rig's centre eye)
    std::uint32_t culling_mask = 0xffffffffu;
    bool sees_layer(int layer) const { return (culling_mask >> layer) & 1u; }
    void set_layer_visible(int layer, bool visible);
};

// The first shown main camera, or null.
Camera* main_camera(Runtime& rt);

// The gaze pointer's enter, exit and click events on a collider.
class GazeTarget : public Component {
public:
    std::vector<std::function<void()>> on_enter, on_exit, on_click;
};

// Types into its target field without raising end-of-editing; its confirm key runs on_confirm.
class VirtualKeyboard : public Component {
public:
    Ref<InputField> target;
    std::vector<std::function<void()>> on_confirm;
    void type(std::string_view text);
    void confirm();
};

// Lets the camera it sits on render lens flares.
class LensFlareLayer : public Component {};

template <class T>
void Button::bind(T& target, void (T::*op)()) {
    Ref<T> ref(target);
    on_click.push_back([ref, op] { (ref.operator->()->*op)(); });
}

template <class T, class A>
void Button::bind(T& target, void (T::*op)(A), A arg) {
    Ref<T> ref(target);
    on_click.push_back([ref, op, arg] { (ref.operator->()->*op)(arg); });
}

}  // namespace engine
