/*
 * On Awake, destroys the root objects kept across scene loads whose name exactly matches one
 * listed in CleanupObjects; several roots of the same name all go.
 */
#include "game/Boothstrap/Cleanup.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Scripts::Runtime::Boothstrap
{
    void Cleanup::Awake()
    {
        // A temporary object kept across loads shows which scene holds the kept objects.
        Engine::SceneObject* probe = Engine::SceneObject::Create("Cleanup probe");
        // Runs on every way out of Awake, the early return included, so the probe does not outlive
        // the call.
        struct DestroyProbe
        {
            Engine::SceneObject* object;
            ~DestroyProbe() { Engine::DestroyNow(object); }
        } destroyProbe{probe};

        Engine::KeepAcrossSceneLoads(probe);
        Engine::Scene* kept = probe->GetScene();
        if (kept == nullptr || CleanupObjects.empty())
            return;
        for (Engine::SceneObject* root : kept->GetRootObjects())
            if (root != probe &&
                std::find(CleanupObjects.begin(), CleanupObjects.end(), root->Name()) != CleanupObjects.end())
                Engine::Destroy(root);
    }
} // namespace Scripts::Runtime::Boothstrap
