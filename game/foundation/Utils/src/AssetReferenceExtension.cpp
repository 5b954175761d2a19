/*
 * Guards work on asset references that may be null, blank or without an operation. Instantiation
 * turns failure into null, and the load wait returns normally on cancellation, so callers must
 * check the result or the token themselves.
 */
#include "game/Utils/AssetReferenceExtension.h"

#include "game/Utils/Extensions.h"

#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/runtime/Time.h"

#include <cstdint>
#include <exception>

namespace Scripts::Runtime::Utils::AssetReferenceExtension
{
    namespace detail
    {
        bool IsBlank(const Engine::AssetRef* reference)
        {
            return reference == nullptr || Extensions::WithoutWhiteSpaces(reference->Key()).empty();
        }

        bool HasFailed(const Engine::AssetRef& reference)
        {
            // The handle is read only once an operation exists; a reference without one has not
            // failed.
            return reference.HasOperation() && reference.OperationHandle().Status() == Engine::AssetStatus::Failed;
        }

        Engine::Task<> UntilDoneOrCancelled(Engine::AssetOpBase load, Engine::CancellationToken cancellationToken)
        {
            if (load.IsDone() || cancellationToken.IsCancellationRequested())
                co_return;
            // Taken before the first suspension, so it holds the frame in which the wait began.
            const int64_t began = Engine::Time::FrameCount();
            try
            {
                const Engine::Task<> done = load.Completion().WithCancellation(cancellationToken);
                co_await done;
            }
            catch (const Engine::OperationCanceled&)
            {
                // The caller reads the cancellation as no asset.
            }
            // Stands outside the handler, where co_await is not allowed. Completion and
            // cancellation both pass through here; any other exception skips it and ends the task.
            co_await Engine::NextUpdateAfter(began);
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
            // Awaited inside the try, so an error raised during the instantiation also becomes
            // null, not just one from starting it.
            co_return co_await instantiation;
        }
        catch (const std::exception&)
        {
            co_return nullptr;
        }
    }

    void ReleaseAssetSafe(Engine::AssetRef* reference)
    {
        if (reference != nullptr && reference->HasOperation())
            reference->ReleaseAsset();
    }
} // namespace Scripts::Runtime::Utils::AssetReferenceExtension
