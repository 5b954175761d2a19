#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

// The ways the game resolves a designer's asset reference. A missing or blank reference, or
// one whose load has failed, gives null rather than an error; so do cancelled lookups.
// `cachedAsset` is a slot the caller owns (a field beside the reference); a destroyed object
// in it counts as empty.
namespace Scripts::Runtime::Utils::AssetReferenceExtension
{
    namespace detail
    {
        // No reference, or a key that is empty or only white space.
        bool IsBlank(const Engine::AssetRef* reference);
        bool HasFailed(const Engine::AssetRef& reference);

        // The reference's own load when it has one (pending, or done with an asset of
        // another type), otherwise a new typed load of it.
        template <typename T> Engine::AssetOp<T> OwnLoad(Engine::AssetRef& reference)
        {
            if (reference.HasOperation())
                return Engine::AssetOp<T>(reference.OperationHandle().State());
            return reference.LoadAssetAsync<T>();
        }

        // Done at once when the load is done or the token cancelled, otherwise at the update phase
        // after either: where a wait that looked at them each frame would go on.
        Engine::Task<> UntilDoneOrCancelled(Engine::AssetOpBase load, Engine::CancellationToken cancellationToken);
    } // namespace detail

    // The slot's asset; else the reference's loaded asset (std::bad_cast when it is not a
    // T); else the result of loading it now, blocking until the load has finished (null when
    // it fails). Fills the slot, except when the reference is blank or its load has failed.
    template <typename T>
    std::shared_ptr<T> GetOrLoadAsset(Engine::AssetRef* reference, std::shared_ptr<T>& cachedAsset)
    {
        static_assert(std::is_base_of_v<Engine::Object, T>);
        if (!Engine::IsNullOrDestroyed(cachedAsset.get()))
            return cachedAsset;
        if (detail::IsBlank(reference) || detail::HasFailed(*reference))
            return nullptr;
        if (const std::shared_ptr<Engine::Object> loaded = reference->Asset())
        {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(loaded);
            if (typed == nullptr)
                throw std::bad_cast();
            cachedAsset = std::move(typed);
        }
        else
        {
            cachedAsset = detail::OwnLoad<T>(*reference).WaitForCompletion();
        }
        return cachedAsset;
    }

    // GetOrLoadAsset with a slot of its own that is then dropped.
    template <typename T> std::shared_ptr<T> GetOrLoadAssetNoCache(Engine::AssetRef* reference)
    {
        std::shared_ptr<T> slot;
        return GetOrLoadAsset<T>(reference, slot);
    }

    // The reference's loaded asset when it is a T; otherwise loads it and ends at the update
    // phase after the load ends (at once when it has): the asset when the load succeeds, null
    // when it fails, null when the token is cancelled first. Cancellation neither stops nor
    // releases the load, so a later call finds the asset once it is there.
    template <typename T>
    Engine::Task<std::shared_ptr<T>> GetOrLoadAssetAsync(Engine::AssetRef* reference,
                                                         Engine::CancellationToken cancellationToken)
    {
        static_assert(std::is_base_of_v<Engine::Object, T>);
        if (detail::IsBlank(reference) || detail::HasFailed(*reference))
            co_return nullptr;
        if (std::shared_ptr<T> loaded = std::dynamic_pointer_cast<T>(reference->Asset()))
            co_return loaded;

        // Only the operation is kept across frames, never the reference.
        const Engine::AssetOp<T> load = detail::OwnLoad<T>(*reference);
        const Engine::Task<> settled = detail::UntilDoneOrCancelled(load, cancellationToken);
        co_await settled;
        if (load.IsDone())
            co_return load.Succeeded() ? load.Result() : nullptr;
        co_return nullptr;
    }

    // A new instance of the object template the reference names, at the roots of the active
    // scene; null when the reference is missing or its key unknown, and null instead of any
    // error of the instantiation. The instance is the catalogue's: releasing the reference's
    // own load does not destroy it.
    Engine::Task<std::shared_ptr<Engine::SceneObject>> TryInstantiateAsync(Engine::AssetRef* reference);

    // Gives back the reference's own load when it has one; always empties the slot.
    template <typename T> void ReleaseAsset(Engine::AssetRef* reference, std::shared_ptr<T>& cachedAsset)
    {
        if (reference != nullptr && reference->HasOperation())
            reference->ReleaseAsset();
        cachedAsset = nullptr;
    }

    // Gives back the reference's own load when it has one; nothing otherwise.
    void ReleaseAssetSafe(Engine::AssetRef* reference);

    // Puts the asset into the slot; the reference is not touched.
    template <typename T>
    void SetAsset(Engine::AssetRef* reference, std::shared_ptr<T> asset, std::shared_ptr<T>& cachedAsset)
    {
        (void)reference;
        cachedAsset = std::move(asset);
    }

    // Returns the reference as it is.
    template <typename T> Engine::AssetRef* SetAsset(Engine::AssetRef* reference, const std::shared_ptr<T>& asset)
    {
        (void)asset;
        return reference;
    }
} // namespace Scripts::Runtime::Utils::AssetReferenceExtension
