// The engine as components see it: objects, components, references, step routines, timed
// invocations, scenes, time, random numbers and the log.
#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/log.h"
#include "platform/runtime/object.h"
#include "platform/runtime/random.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_registry.h"
#include "platform/runtime/time.h"
#include "platform/transform.h"
