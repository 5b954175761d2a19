#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{
    class World;

    // The base of every engine object (scene objects and their components).
    //
    // Engine objects are always owned through std::shared_ptr (a scene owns its root
    // objects, an object its components and children), so delegates, ObjectRef and
    // member coroutines can tell whether one is still there. Destroying an object does
    // not free it at once: it answers IsDestroyed() from then on, and its memory lives
    // while something still retains it.
    class Object : public std::enable_shared_from_this<Object>
    {
    public:
        virtual ~Object();
        Object& operator=(const Object&) = delete;

        virtual const std::string& Name() const { return m_Name; }
        virtual void SetName(std::string name);

        // Unique for the process; a later object has a larger id (creation order).
        uint64_t InstanceId() const { return m_InstanceId; }

        // The destroyed test: true once the object has been destroyed (at the destroy
        // phase after Destroy, or at once by DestroyNow).
        bool IsDestroyed() const { return m_Destroyed; }

        // True from the Destroy call on; the object stays usable until the destroy phase.
        bool IsDestroyPending() const { return m_DestroyPending || m_Destroyed; }

    protected:
        Object();
        explicit Object(std::string name);
        // A copy gets a fresh id and the original's name; its lifetime state starts anew.
        Object(const Object& other);

    private:
        friend class World;
        friend class SceneObject;
        friend class Component;

        std::string m_Name;
        uint64_t m_InstanceId;
        bool m_Destroyed = false;
        bool m_DestroyPending = false;
        bool m_Destroying = false;
    };

    // The game's null-or-destroyed test.
    inline bool IsNullOrDestroyed(const Object* object)
    {
        return object == nullptr || object->IsDestroyed();
    }

    // Marks the object (a scene object with its children, or one component) for
    // destruction at the destroy phase of this frame. Null, destroyed or already
    // marked objects are ignored.
    void Destroy(Object* object);

    // Destroys the object at once: disable hooks (if it was enabled), then destroy hooks
    // (children first), then it is detached and released.
    void DestroyNow(Object* object);

    // Moves the object's hierarchy (it must be a root object, or a component on one)
    // into the scene that single scene loads leave in place.
    void KeepAcrossSceneLoads(Object* object);
} // namespace Engine
