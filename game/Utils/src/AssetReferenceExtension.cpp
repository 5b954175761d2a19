/*
 * Null-tolerant helpers around an asset reference: they test its key and its operation,
 * instantiate from it and release it.
 */
#include "game/Utils/AssetReferenceExtension.h"

#include "game/Utils/Extensions.h"

#include "engine/assets/Catalog.h"

#include <exception>

namespace Scripts::Runtime::Utils::AssetReferenceExtension
{
    namespace detail
    {
        bool IsBlank(const Engine::AssetRef* reference)
        {
            // Null is tested before the key is read; a key of nothing but white space counts as
            // blank too.
            return reference == nullptr || Extensions::WithoutWhiteSpaces(reference->Key()).empty();
        }

        bool HasFailed(const Engine::AssetRef& reference)
        {
            // The handle is read only once an operation exists, so a reference that was not loaded
            // yet does not count as failed.
            return reference.HasOperation() && reference.OperationHandle().Status() == Engine::AssetStatus::Failed;
        }
    } // namespace detail

    Engine::Task<std::shared_ptr<Engine::SceneObject>> TryInstantiateAsync(Engine::AssetRef* reference)
    {
        if (reference == nullptr || !reference->IsValidKey())
            co_return nullptr;
        try
        {
            // Only the operation is kept across frames, never the reference.
            const Engine::AssetOp<Engine::SceneObject> instantiation =
                Engine::Catalog::Current().InstantiateAsync(reference->Key(), nullptr);
            // Awaited inside the try, so a failure during the wait also ends as null.
            co_return co_await instantiation;
        }
        catch (const std::exception&)
        {
            co_return nullptr;
        }
    }

    void ReleaseAssetSafe(Engine::AssetRef* reference)
    {
        // Does nothing for a reference without an operation.
        if (reference != nullptr && reference->HasOperation())
            reference->ReleaseAsset();
    }
} // namespace Scripts::Runtime::Utils::AssetReferenceExtension
