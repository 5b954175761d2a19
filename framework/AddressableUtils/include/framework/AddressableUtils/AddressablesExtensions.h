#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

// Loading an asset through an asset reference, with the type checked and the counting
// references' users kept. The helpers never throw for a bad key, a failed load or a
// wrong type: they write an error line and complete with null. A load in flight on the
// reference (started by anyone) is waited for instead of starting another; the waits
// are checked once per frame in the update phase. The reference must be one the caller
// keeps; a helper whose reference goes away during the wait ends with null.
namespace Miskana::Game::Utils::AddressablesExtensions
{
    // A component type asked of an object template, with its full name for the log.
    struct ComponentType
    {
        std::string FullName;
        std::function<Engine::Component*(Engine::SceneObject&)> Find;

        template <typename T> static ComponentType Of()
        {
            return ComponentType{Engine::DemangledName(typeid(T)),
                                 [](Engine::SceneObject& object) -> Engine::Component*
                                 { return object.GetComponent<T>(); }};
        }
    };

    namespace detail
    {
        struct LoadPlan
        {
            std::string TypeName;
            bool ComponentForm = false;
            bool SkipFrame = false;
            std::function<Engine::AssetOpBase(Engine::AssetRef&)> Start;
            std::function<std::shared_ptr<Engine::Object>(const std::shared_ptr<Engine::Object>&)> Take;
        };

        Engine::Task<std::shared_ptr<Engine::Object>> Load(Engine::AssetRef& reference, LoadPlan plan);
        Engine::Task<Engine::Component*> ComponentOf(Engine::Task<std::shared_ptr<Engine::Object>> load);
    } // namespace detail

    // The asset as a TAssetObject; with skipFrame one more frame passes before it ends.
    template <typename TAssetObject>
    Engine::Task<std::shared_ptr<TAssetObject>> LoadObject(Engine::AssetRef& assetReference, bool skipFrame)
    {
        detail::LoadPlan plan;
        plan.TypeName = Engine::DemangledName(typeid(TAssetObject));
        plan.SkipFrame = skipFrame;
        plan.Start = [](Engine::AssetRef& reference) -> Engine::AssetOpBase
        { return reference.LoadAssetAsync<TAssetObject>(); };
        plan.Take = [](const std::shared_ptr<Engine::Object>& asset) -> std::shared_ptr<Engine::Object>
        { return std::dynamic_pointer_cast<TAssetObject>(asset) ? asset : nullptr; };
        return [](Engine::Task<std::shared_ptr<Engine::Object>> load) -> Engine::Task<std::shared_ptr<TAssetObject>> {
            co_return std::dynamic_pointer_cast<TAssetObject>(co_await load);
        }(detail::Load(assetReference, std::move(plan)));
    }

    // The component of type `component` on the object template the reference names.
    Engine::Task<Engine::Component*> LoadGameObjectWithComponent(Engine::AssetRef& assetReference,
                                                                 ComponentType component);

    template <typename TAssetObject>
    Engine::Task<TAssetObject*> LoadGameObjectWithComponent(Engine::AssetRef& assetReference)
    {
        return [](Engine::Task<Engine::Component*> load) -> Engine::Task<TAssetObject*> {
            co_return dynamic_cast<TAssetObject*>(co_await load);
        }(LoadGameObjectWithComponent(assetReference, ComponentType::Of<TAssetObject>()));
    }
} // namespace Miskana::Game::Utils::AddressablesExtensions
