// A component of a shown object, found by the object's name: what the lessons take at load.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace business {

template <class T>
engine::Ref<T> found_part(const engine::Runtime& rt, std::string_view name) {
    engine::Object* o = rt.find(name);
    return o ? engine::Ref<T>(o->get<T>()) : engine::Ref<T>();
}

}  // namespace business
