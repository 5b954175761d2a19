/*
 * Turns a screen type into a fresh, inactive copy of that screen's template. LoadScreen looks up
 * the template's reference and hands everything the load needs by value to LoadCopy, which awaits
 * the catalog, checks the result and instantiates it under the parent. A missing reference, a
 * failed load, a template without a screen component and a parent lost on the way all reach the
 * caller as a failed task.
 */
#include "framework/Screens/ScreenLoaderAsset.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeNames.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/Screen.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Screens
{
    // Keeps only the address, so the provider must outlive the calls to LoadScreen.
    ScreenLoaderAsset::ScreenLoaderAsset(Core::IScreenSettingsAssetProvider& mScreenAssetProvider)
        : m_ScreenAssetProvider(&mScreenAssetProvider)
    {
    }

    namespace
    {
        // Not a member: the loader may be gone when the load completes.
        Engine::Task<Screen*> LoadCopy(std::string screenName, std::string key,
                                       Engine::ObjectRef<Engine::UI::LayoutRect> parent, bool hasParent)
        {
            // Never released: screen templates stay loaded for the run.
            const Engine::AssetOp<Engine::SceneObject> load =
                Engine::Catalog::Current().LoadAsync<Engine::SceneObject>(key);
            // The operation stays in a named local because its error text is read after the await,
            // when the result is null.
            std::shared_ptr<Engine::SceneObject> original = co_await load;
            if (original == nullptr)
            {
                // A registered template that fails to build would fail every later request the
                // same way: dropped, so that those fail at once as a missing template.
                if (Engine::TemplateRegistry::Unregister(key))
                    Logging::LoggingConfiguration::GetLogger<ScreenLoaderAsset>().Error(
                        "The template '{}' of the screen {} cannot be built and is dropped.", key, screenName);
                throw std::runtime_error("The template '" + key + "' of the screen " + screenName +
                                         " cannot be loaded: " + load.Error());
            }
            auto* screen = original->GetComponent<Screen>();
            if (screen == nullptr)
                throw std::runtime_error("The template '" + key + "' of the screen " + screenName +
                                         " has no screen component.");
            // The parent may be destroyed during the load and then reads as null. hasParent tells
            // that case, an error, from a caller that passed no parent, whose copy is created
            // without one.
            Engine::UI::LayoutRect* under = parent.Get();
            if (hasParent && under == nullptr)
                throw std::runtime_error("The screen root was destroyed while the screen " + screenName +
                                         " was loading.");
            Screen* copy = Engine::Instantiate(screen, under != nullptr ? under->Owner() : nullptr, false);
            // Handed over inactive, so nothing shows before the screen is set up;
            // ScreenItemBase::ShowInternal activates the object before its show hooks.
            copy->Owner()->SetActive(false);
            co_return copy;
        }
    } // namespace

    Engine::Task<Screen*> ScreenLoaderAsset::LoadScreen(const Engine::TypeInfo& screenType,
                                                        Engine::UI::LayoutRect* parent)
    {
        const std::string screenName = Engine::Reflect::TypeNames::Full(screenType);
        const Engine::AssetRef* reference = m_ScreenAssetProvider->GetScreenAsset(screenType);
        // Returned as a failed task rather than thrown, so the caller handles it in the same place
        // as a failure during the load.
        if (reference == nullptr)
            return Engine::Task<Screen*>::FromException(std::make_exception_ptr(
                std::invalid_argument("The screen " + screenName + " has no template to load.")));
        return LoadCopy(screenName, reference->Key(), Engine::ObjectRef<Engine::UI::LayoutRect>(parent),
                        parent != nullptr);
    }
} // namespace Korvel::Framework::Screens
