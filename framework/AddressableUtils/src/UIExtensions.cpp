#include "framework/AddressableUtils/UIExtensions.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Utils
{
    std::shared_ptr<AssetHandle> UIExtensions::SetSpriteReference(Engine::UI::Image* image, const std::string& address,
                                                                  SpriteLoaded onLoaded)
    {
        if (Engine::IsNullOrDestroyed(image))
            return nullptr;
        const Engine::AssetOp<Engine::SpriteAsset> load =
            Engine::Catalog::Current().LoadAsync<Engine::SpriteAsset>(address);
        auto handle = LifetimeFor(std::make_shared<AssetHandle>(load), image);
        Engine::ObjectRef<Engine::UI::Image> target(image);
        std::weak_ptr<AssetHandle> held = handle;
        load.OnCompleted(
            [load, target, held, address, onLoaded = std::move(onLoaded)]
            {
                const auto owner = held.lock();
                if (!owner || owner->IsDisposed())
                    return;
                const std::shared_ptr<Engine::SpriteAsset> asset = load.Succeeded() ? load.Result() : nullptr;
                if (asset == nullptr)
                {
                    LoggingConfiguration::GetLogger<UIExtensions>().Error(
                        "The sprite '{}' could not be loaded: {}", address,
                        load.Succeeded() ? std::string("not a sprite") : load.Error());
                    return;
                }
                Engine::UI::Image* shown = target.Get();
                if (shown == nullptr)
                    return;
                shown->SetSprite(asset->Sprite());
                if (onLoaded)
                    onLoaded(asset->Sprite());
            });
        return handle;
    }
} // namespace Utils
