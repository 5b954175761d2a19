#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class SceneObject;
    class World;

    // A scene: a named list of root objects. The scene manager of the runtime builds
    // and activates scenes; a scene's objects become active in the hierarchy when the
    // scene is activated.
    class Scene
    {
    public:
        enum class Kind
        {
            Regular,
            // Where KeepAcrossSceneLoads moves objects; single loads leave it in place.
            KeepAcrossLoads,
            // Holds templates; never activated, never searched.
            Templates,
        };

        Scene(const Scene&) = delete;
        Scene& operator=(const Scene&) = delete;
        ~Scene();

        const std::string& Name() const { return m_Name; }
        // Unique within the world; never reused.
        int Handle() const { return m_Handle; }
        Kind GetKind() const { return m_Kind; }
        World* GetWorld() const { return m_World; }
        // True once activated (its objects can be active in the hierarchy).
        bool IsLoaded() const { return m_Activated; }

        size_t RootCount() const { return m_Roots.size(); }
        std::vector<SceneObject*> GetRootObjects() const;

    private:
        friend class World;
        friend class SceneObject;
        friend SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool keepWorldPosition);

        Scene(World& world, std::string name, int handle, Kind kind);

        World* m_World;
        std::string m_Name;
        int m_Handle;
        Kind m_Kind;
        bool m_Activated = false;
        // Set for good once an unload begins: the scene is then never activated, made
        // active or unloaded a second time.
        bool m_Unloading = false;
        std::vector<std::shared_ptr<SceneObject>> m_Roots;
    };
} // namespace Engine
