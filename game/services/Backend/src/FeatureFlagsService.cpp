/*
 * Answers flag queries from an in-memory map that is filled from the game state store at a flag's
 * first lookup. Setting a flag updates the map, then the store if needed, then tells the
 * registered listeners if the stored value differs. Without a store, flags live in memory only and
 * unknown ones read as off.
 */
#include "game/Backend/FeatureFlagsService.h"

#include "game/Backend/IFeatureFlagsChangeListener.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Data/IGameStateDataService.h"

#include <algorithm>

namespace Scripts::Runtime::Backend
{
    void FeatureFlagsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_GameStateData = context.ServiceLocator().Get<Data::IGameStateDataService>();
    }

    void FeatureFlagsService::DeInitialize()
    {
        m_Listeners.clear();
    }

    bool FeatureFlagsService::IsFeatureEnabled(const std::string& flagKey)
    {
        if (auto known = m_Flags.find(flagKey); known != m_Flags.end())
            return known->second;
        bool stored = false;
        if (m_GameStateData == nullptr || !m_GameStateData->TryGetValue(flagKey, stored))
            stored = false;
        // The miss is kept too, so an unstored flag asks the store once and then reads as off from
        // the map.
        m_Flags[flagKey] = stored;
        return stored;
    }

    void FeatureFlagsService::SetFeatureFlag(const std::string& flagKey, bool isEnabled)
    {
        if (auto known = m_Flags.find(flagKey); known != m_Flags.end() && known->second == isEnabled)
            return;
        // Set before the listeners run, so one that calls IsFeatureEnabled gets the new value.
        m_Flags[flagKey] = isEnabled;

        bool storedValue = false;
        // Read before SetValue overwrites it: the old value decides both the write and whether
        // listeners hear of a change.
        const bool wasStored = m_GameStateData != nullptr && m_GameStateData->TryGetValue(flagKey, storedValue);
        // A flag switched off that was never stored as on stays unstored.
        if (m_GameStateData != nullptr && (isEnabled || (wasStored && storedValue)))
            m_GameStateData->SetValue(flagKey, isEnabled);
        if (wasStored && storedValue == isEnabled)
            return;
        // A copy: a listener may unregister while it is told.
        const std::vector<IFeatureFlagsChangeListener*> listeners = m_Listeners;
        for (IFeatureFlagsChangeListener* listener : listeners)
            listener->HandleFeatureFlagChanged(flagKey, isEnabled);
    }

    void FeatureFlagsService::RegisterListener(IFeatureFlagsChangeListener* listener)
    {
        if (listener != nullptr)
            m_Listeners.push_back(listener);
    }

    void FeatureFlagsService::UnregisterListener(IFeatureFlagsChangeListener* listener)
    {
        // Removes one entry, so a listener registered twice is still told once.
        if (auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener); found != m_Listeners.end())
            m_Listeners.erase(found);
    }
} // namespace Scripts::Runtime::Backend
