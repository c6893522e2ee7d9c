// References that a bundle part sets to objects below its own, by child path ("Bip01/Head").
// A part is added before its object's children are built, so the references are resolved when
// the object wakes, once its whole tree is there and before any of it begins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace bundles {

// Resolves its object's child references when it wakes; a path that leads nowhere is warned.
class ChildReferences : public engine::Component {
public:
    std::vector<std::function<void()>> pending;
    void wake() override;
};

// Points `field` at the child at `path` of `o` (empty: `o` itself), or at the T it carries.
template <class T>
void refer_to_child(engine::Object& o, engine::Ref<T>& field, std::string path) {
    auto* refs = o.get<ChildReferences>();
    if (!refs) refs = &o.add<ChildReferences>();
    refs->pending.push_back([&o, &field, path] {
        engine::Object* target = path.empty() ? &o : o.child(path);
        if constexpr (std::is_same_v<T, engine::Object>)
            field = target;
        else
            field = target ? target->get<T>() : nullptr;
        if (!field) o.runtime().log().warning("\"" + o.name() + "\" refers to \"" + path + "\", which it does not hold");
    });
}

}  // namespace bundles
