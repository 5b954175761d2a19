/*
 * Turns the view attributes in the type registry into the table of prefabs that screens are made
 * from. The loader asks for the screens sorted by load order, loads a scene object for each from
 * its attribute's path, and keys the result by class type. The factory hands out this one loader.
 */
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Korvel::Framework::ScreenManager
{
    std::vector<ScreenClass> ScreenManagerHelper::GetScreens()
    {
        std::vector<ScreenClass> screens;
        for (const auto& filed : Engine::Reflect::TypeRegistry::WithFacet<ViewAttribute>())
            screens.push_back(ScreenClass{std::type_index(*filed.Class->Id), filed.Name(), *filed});
        return screens;
    }

    std::vector<ScreenClass> ScreenManagerHelper::GetScreenTypes()
    {
        auto screens = GetScreens();
        // The stable sort keeps screens of equal load order in registry order: orders 2, 1, 1
        // become 1, 1, 2.
        std::stable_sort(screens.begin(), screens.end(),
                         [](const ScreenClass& a, const ScreenClass& b)
                         { return a.Attribute.LoadOrder < b.Attribute.LoadOrder; });
        return screens;
    }

    ScreenPrefabs ProjectAssemblyScreenLoader::GetScreenPrefabs()
    {
        ScreenPrefabs prefabs;
        for (const auto& screen : ScreenManagerHelper::GetScreenTypes())
            prefabs[screen.Type] = Engine::Resources::Load<Engine::SceneObject>(screen.Attribute.PrefabPath()).get();
        return prefabs;
    }

    std::unique_ptr<IScreenLoader> ScreenLoaderFactory::Get(IScreenManager* manager)
    {
        (void)manager;
        return std::make_unique<ProjectAssemblyScreenLoader>();
    }
} // namespace Korvel::Framework::ScreenManager
