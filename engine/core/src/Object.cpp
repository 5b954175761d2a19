/*
 * Gives objects their identity and name, and hands requests to destroy or keep them to the world
 * they belong to. The three free functions ignore null, find the world through WorldOf and do
 * nothing when there is none.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <atomic>

namespace Engine
{
    namespace
    {
        uint64_t NextInstanceId()
        {
            static std::atomic<uint64_t> s_Next{1};
            // Relaxed order is enough: the ids must be unique, but they do not order any other
            // memory access.
            return s_Next.fetch_add(1, std::memory_order_relaxed);
        }

        // Looks for the world through the object's scene, or through the owner's scene for a
        // component. Anything without a scene falls back to the current world.
        World* WorldOf(Object* object)
        {
            SceneObject* owner = dynamic_cast<SceneObject*>(object);
            if (owner == nullptr)
                if (auto* component = dynamic_cast<Component*>(object))
                    owner = component->Owner();
            if (owner != nullptr && owner->GetScene() != nullptr)
                return owner->GetScene()->GetWorld();
            return World::Current();
        }
    } // namespace

    Object::Object() : m_InstanceId(NextInstanceId()) {}

    Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceId(NextInstanceId()) {}

    // A copy is a new object: it takes the name but draws its own id, and the shared_from_this
    // base starts fresh instead of sharing the original's ownership.
    Object::Object(const Object& other)
        : std::enable_shared_from_this<Object>(), m_Name(other.m_Name), m_InstanceId(NextInstanceId())
    {
    }

    Object::~Object() = default;

    void Object::SetName(std::string name)
    {
        m_Name = std::move(name);
    }

    void Destroy(Object* object)
    {
        if (object == nullptr || object->IsDestroyPending())
            return;
        if (World* world = WorldOf(object))
            world->MarkForDestroy(object);
    }

    void DestroyNow(Object* object)
    {
        // Unlike Destroy, this tests IsDestroyed, so an object that is merely pending can still be
        // destroyed at once.
        if (object == nullptr || object->IsDestroyed())
            return;
        if (World* world = WorldOf(object))
            world->DestroyImmediate(object);
    }

    void KeepAcrossSceneLoads(Object* object)
    {
        if (object == nullptr || object->IsDestroyed())
            return;
        if (World* world = WorldOf(object))
            world->KeepAcrossLoads(object);
    }
} // namespace Engine
