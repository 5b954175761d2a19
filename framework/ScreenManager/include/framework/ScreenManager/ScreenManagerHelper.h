#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "framework/ScreenManager/IScreenLoader.h"
#include "framework/ScreenManager/ViewAttribute.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Korvel::Framework::ScreenManager
{
    struct ScreenClass
    {
        std::type_index Type;
        std::string Name;
        ViewAttribute Attribute;
    };

    // The screen classes of the older manager: the classes filed in the type registry with
    // a ViewAttribute. None in this game.
    namespace ScreenManagerHelper
    {
        template <typename TView> void Register(std::string name, ViewAttribute attribute)
        {
            Engine::Reflect::TypeRegistry::Register<TView>(std::move(name),
                                                           Engine::Reflect::TypeRegistry::WithoutFieldJson);
            Engine::Reflect::TypeRegistry::Attach<TView>(std::move(attribute));
        }

        std::vector<ScreenClass> GetScreens();
        // Ordered by load order, ascending; equal orders keep the registry's order.
        std::vector<ScreenClass> GetScreenTypes();
    } // namespace ScreenManagerHelper

    // Maps each screen class to the template at its path in the resources.
    class ProjectAssemblyScreenLoader : public IScreenLoader
    {
    public:
        ScreenPrefabs GetScreenPrefabs() override;
    };

    class IScreenManager;
    namespace ScreenLoaderFactory
    {
        std::unique_ptr<IScreenLoader> Get(IScreenManager* manager);
    }
} // namespace Korvel::Framework::ScreenManager
