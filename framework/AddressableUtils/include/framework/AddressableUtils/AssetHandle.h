#pragma once

#include "engine/assets/AssetOp.h"
#include "framework/AddressableUtils/MonoBehaviourExtensions.h"
#include "framework/Addressables/IDisposable.h"

#include <memory>

namespace Utils
{
    // One user of a loaded asset: disposing it gives the user back to the catalogue (once;
    // later calls do nothing). Dropping the last copy disposes it too. LifetimeFor ties it to
    // a component.
    class AssetHandle final : public Korvel::Framework::Addressables::IDisposable
    {
    public:
        explicit AssetHandle(Engine::AssetOpBase operation) : m_Operation(std::move(operation)) {}
        ~AssetHandle() override { Dispose(); }
        AssetHandle(const AssetHandle&) = delete;
        AssetHandle& operator=(const AssetHandle&) = delete;

        const Engine::AssetOpBase& Operation() const { return m_Operation; }
        bool IsDisposed() const { return m_Disposed; }
        void Dispose() override;

    private:
        Engine::AssetOpBase m_Operation;
        bool m_Disposed = false;
    };
} // namespace Utils
