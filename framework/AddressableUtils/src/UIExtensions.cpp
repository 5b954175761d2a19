/*
 * Puts a sprite on an image and hands its handle to ComponentHandleTracker, which keeps it until
 * the next sprite or the image's end. SetSpriteReference shows an already loaded sprite before it
 * returns; otherwise ShowOnceLoaded waits in the background and shows it later. Both ways end in
 * Show, so a handle is tracked only once its sprite is on the image.
 */
#include "framework/AddressableUtils/UIExtensions.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/AddressableUtils/ComponentHandleTracker.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Addressables/EmptyAddressableHandle.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Addressables::AddressableManager;
using Korvel::Framework::Addressables::EmptyAddressableHandle;
using Korvel::Framework::Logging::LoggingConfiguration;

namespace Utils
{
    namespace
    {
        void Show(Engine::UI::Image& image, const UIExtensions::SpriteHandle& handle)
        {
            // The new sprite goes on first, because TrackHandle disposes the previous handle and
            // the image should no longer be using that asset by then.
            image.SetSprite(handle->TypedAsset()->Sprite());
            ComponentHandleTracker::TrackHandle(&image, handle);
        }

        Engine::Task<> ShowOnceLoaded(UIExtensions::SpriteHandle handle, Engine::ObjectRef<Engine::UI::Image> target)
        {
            try
            {
                const Engine::Task<std::shared_ptr<Engine::SpriteAsset>> loading = handle->WaitAsync();
                co_await loading;
            }
            catch (const std::exception&)
            {
                // A failed load finds no asset below.
            }
            // The image may have been destroyed during the wait, which is why it is held as an
            // ObjectRef and looked up again here.
            Engine::UI::Image* image = target.Get();
            if (image == nullptr)
            {
                // No tracker has taken this handle yet, so nothing tied to the image would dispose
                // it.
                handle->Dispose();
                co_return;
            }
            if (handle->TypedAsset() != nullptr)
                Show(*image, handle);
        }
    } // namespace

    UIExtensions::SpriteHandle UIExtensions::SetSpriteReference(Engine::UI::Image* image,
                                                                const Engine::AssetRef& spriteRef,
                                                                Engine::CancellationToken cancellationToken)
    {
        if (Engine::IsNullOrDestroyed(image))
            return EmptyAddressableHandle<Engine::SpriteAsset>::Create();
        try
        {
            SpriteHandle handle = AddressableManager::LoadAssetHandle<Engine::SpriteAsset>(
                spriteRef, cancellationToken, "SetSpriteReference", __FILE__, __LINE__);
            if (handle->Loaded())
            {
                // A handle can be loaded and still have no asset; the image then keeps its sprite
                // and the handle goes back untracked.
                if (handle->TypedAsset() != nullptr && !Engine::IsNullOrDestroyed(image))
                    Show(*image, handle);
            }
            else
            {
                // The task shares the handle with the caller, so the load goes on even if the
                // caller drops the returned one.
                ShowOnceLoaded(handle, Engine::ObjectRef<Engine::UI::Image>(image)).Forget();
            }
            return handle;
        }
        catch (const Engine::OperationCanceled&)
        {
            // Cancellation is an expected end, so it gives the empty handle without logging an
            // error.
            return EmptyAddressableHandle<Engine::SpriteAsset>::Create();
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<UIExtensions>().Error("Failed to load sprite: {}", error.what());
            return EmptyAddressableHandle<Engine::SpriteAsset>::Create();
        }
    }
} // namespace Utils
