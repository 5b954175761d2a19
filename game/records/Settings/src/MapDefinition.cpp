/*
 * Loads a map's battle environment on request, keeps its own copy in m_BattleEnvironment and hands
 * that same copy to later callers. GetBattleEnvironmentAsync is the way in: it waits for a load
 * already under way, returns the copy if there is one, and otherwise starts
 * LoadBattleEnvironmentAsync. The loading flag and the stored task let other callers see a running
 * load and wait for it. OnDisable drops the copy, so a later request loads it again.
 */
#include "game/Settings/MapDefinition.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "framework/Extensions/ObjectExtensions.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <cstdint>
#include <stdexcept>

namespace Scripts::Runtime::Map
{
    namespace
    {
        // Clears the loading flag however the load ends.
        struct LoadingFlag
        {
            explicit LoadingFlag(bool& flag) : Flag(flag) { Flag = true; }
            ~LoadingFlag() { Flag = false; }
            // A copy of this object would clear the flag on its own destruction, while the load
            // was still running.
            LoadingFlag(const LoadingFlag&) = delete;
            LoadingFlag& operator=(const LoadingFlag&) = delete;
            bool& Flag;
        };
    } // namespace

    Engine::Task<std::shared_ptr<Engine::DataAsset>> MapDefinition::GetBattleEnvironmentAsync(
        Engine::CancellationToken token)
    {
        namespace AssetReferenceExtension = Scripts::Runtime::Utils::AssetReferenceExtension;
        if (AssetReferenceExtension::detail::IsBlank(&m_BattleEnvironmentReference))
            co_return nullptr;
        const int64_t began = Engine::Time::FrameCount();
        // This is a loop because several callers may wait for one load: if it fails, one of them
        // starts a new load and the others can find the flag set again.
        while (m_LoadingBattleEnvironment)
        {
            token.ThrowIfCancellationRequested();
            try
            {
                co_await m_BattleEnvironmentLoad->WithCancellation(token);
            }
            catch (...)
            {
                // Whatever became of that load (or of this wait), the copy and the token are looked
                // at again below.
            }
            // Stands after the handler because co_await is not allowed inside a catch block.
            co_await Engine::NextUpdateAfter(began);
        }
        // Tests for destroyed as well as null, so a copy that was destroyed elsewhere is replaced
        // by a new load.
        if (!Korvel::Framework::Core::Extensions::ObjectExtensions::IsNullOrDestroyed(m_BattleEnvironment))
            co_return m_BattleEnvironment;
        *m_BattleEnvironmentLoad = LoadBattleEnvironmentAsync(token);
        co_return co_await *m_BattleEnvironmentLoad;
    }

    Engine::Task<std::shared_ptr<Engine::DataAsset>> MapDefinition::LoadBattleEnvironmentAsync(
        Engine::CancellationToken token)
    {
        namespace AssetReferenceExtension = Scripts::Runtime::Utils::AssetReferenceExtension;
        LoadingFlag loading(m_LoadingBattleEnvironment);
        std::shared_ptr<Engine::DataAsset> asset =
            co_await AssetReferenceExtension::GetOrLoadAssetAsync<Engine::DataAsset>(&m_BattleEnvironmentReference,
                                                                                     token);
        // Checked again after the wait, so a request cancelled meanwhile makes no copy.
        token.ThrowIfCancellationRequested();
        if (asset == nullptr)
            throw std::runtime_error("The battle environment '" + m_BattleEnvironmentReference.Key() + "' of map " +
                                     std::to_string(Id) + " could not be loaded.");
        // A copy of its own, so that a battle may change it without touching the asset.
        m_BattleEnvironment = Engine::DataAsset::Instantiate(*asset);
        // Released only once the copy exists, since Instantiate reads from the asset.
        AssetReferenceExtension::ReleaseAssetSafe(&m_BattleEnvironmentReference);
        co_return m_BattleEnvironment;
    }

    void MapDefinition::OnDisable()
    {
        SettingObject::OnDisable();
        // Comes before the reset, which clears the pointer this call needs.
        Korvel::Framework::Core::Extensions::ObjectExtensions::DestroySave(m_BattleEnvironment.get());
        m_BattleEnvironment.reset();
    }
} // namespace Scripts::Runtime::Map
