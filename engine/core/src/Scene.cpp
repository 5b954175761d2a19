/*
 * Holds a scene's world, name, handle and kind, and lists its root objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace Engine
{
    Scene::Scene(World& world, std::string name, int handle, Kind kind)
        : m_World(&world), m_Name(std::move(name)), m_Handle(handle), m_Kind(kind)
    {
    }

    Scene::~Scene() = default;

    std::vector<SceneObject*> Scene::GetRootObjects() const
    {
        // The list is a snapshot, so callers may reparent objects while walking it; the pointers
        // carry no ownership.
        std::vector<SceneObject*> roots;
        roots.reserve(m_Roots.size());
        for (const auto& root : m_Roots)
            roots.push_back(root.get());
        return roots;
    }
} // namespace Engine
