#pragma once

#include "framework/Addressables/IAddressableHandle.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Addressables
{
    // "No asset" where a handle is expected: valid and loaded, with no asset and the key "".
    // One shared instance per T; disposing it does nothing.
    template <typename T> class EmptyAddressableHandle final : public IAddressableHandle<T>
    {
    public:
        static const std::shared_ptr<EmptyAddressableHandle>& Create()
        {
            static const std::shared_ptr<EmptyAddressableHandle> instance = std::make_shared<EmptyAddressableHandle>();
            return instance;
        }

        const std::string& RuntimeKey() const override
        {
            static const std::string empty;
            return empty;
        }
        bool IsValid() const override { return true; }
        bool Loaded() const override { return true; }
        std::shared_ptr<T> TypedAsset() const override { return nullptr; }
        Engine::Task<std::shared_ptr<T>> WaitAsync(Engine::CancellationToken = {}) override
        {
            return Engine::Task<std::shared_ptr<T>>::FromResult(nullptr);
        }
        void Dispose() override {}
    };
} // namespace Korvel::Framework::Addressables
