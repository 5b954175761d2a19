#include "Scripts/Runtime/Utils/AssetReferenceExtension.h"

#include "Scripts/Runtime/Utils/Extensions.h"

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
            return reference.HasOperation() && reference.OperationHandle().Status() == Engine::AssetStatus::Failed;
        }
    } // namespace detail

    void ReleaseAssetSafe(Engine::AssetRef* reference)
    {
        if (reference != nullptr && reference->HasOperation())
            reference->ReleaseAsset();
    }
} // namespace Scripts::Runtime::Utils::AssetReferenceExtension
