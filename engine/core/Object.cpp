/*
 * Takes each object's id from World at construction and passes both kinds of destruction to World.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object::Object() : instanceId(World::NextInstanceId()) {}
Object::~Object() = default;

void Object::Destroy(Object* object) { World::QueueDestroy(object); }
void Object::DestroyImmediate(Object* object) { World::DestroyNow(object); }

} // namespace engine
