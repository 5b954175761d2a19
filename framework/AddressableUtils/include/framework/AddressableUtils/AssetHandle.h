#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/async/CancellationToken.h"

#include <memory>

namespace Engine
{
    class Component;
}

namespace Utils
{
    // One user of a loaded asset: disposing it gives the user back to the catalogue (once;
    // later calls do nothing). Dropping the last copy disposes it too.
    class AssetHandle
    {
    public:
        explicit AssetHandle(Engine::AssetOpBase operation) : m_Operation(std::move(operation)) {}
        ~AssetHandle() { Dispose(); }
        AssetHandle(const AssetHandle&) = delete;
        AssetHandle& operator=(const AssetHandle&) = delete;

        const Engine::AssetOpBase& Operation() const { return m_Operation; }
        bool IsDisposed() const { return m_Disposed; }
        void Dispose();

    private:
        friend std::shared_ptr<AssetHandle> LifetimeFor(std::shared_ptr<AssetHandle> handle,
                                                        Engine::Component* component);

        Engine::AssetOpBase m_Operation;
        bool m_Disposed = false;
        Engine::CancellationRegistration m_Lifetime;
    };

    // Ties the handle to the component: it is disposed when the component is destroyed (at
    // once when there is no component or it is gone already). Returns the handle.
    std::shared_ptr<AssetHandle> LifetimeFor(std::shared_ptr<AssetHandle> handle, Engine::Component* component);
} // namespace Utils
