/*
 * Keeps a list of hero references per faction and joins them into one list that can be searched by
 * id. A faction collection adds and drops references as its entries are registered and
 * unregistered. HeroesSettingCollection constructs the factions in OnInitialize and then copies
 * their references, so later changes in a faction do not reach the joined list until OnInitialize
 * runs again.
 */
#include "game/HeroCards/HeroSettingCollection.h"
#include "game/HeroCards/HeroesSettingCollection.h"

#include "game/Cards/GameCardCatalogue.h"

#include <algorithm>

namespace Scripts::Cards
{
    std::string HeroSettingCollection::GetAssetDirectory() const
    {
        return "Assets/_ScriptableObejcts/Cards/Heroes/" + GetName();
    }

    bool HeroSettingCollection::TryGetPayload(const std::string& key, HeroCardPayload& payload)
    {
        // On each failing path the caller's payload is left as it was; on success it receives a
        // copy of the catalogue's object.
        if (GameCardCatalogue::GetInstance() == nullptr)
            return false;
        std::shared_ptr<HeroCardPayload> found;
        GameCardCatalogue::TryGet<HeroCardPayload>(key, found);
        if (found == nullptr)
            return false;
        payload = *found;
        return true;
    }

    void HeroSettingCollection::OnEntryRegistered(Runtime::Settings::AddressableSettingEntry& entry)
    {
        Base::OnEntryRegistered(entry);
        m_References.emplace_back(entry.Reference().Key(), entry.Reference().SubObjectName());
    }

    void HeroSettingCollection::OnEntryUnregistering(Runtime::Settings::AddressableSettingEntry& entry)
    {
        const std::string& key = entry.Reference().Key();
        // Drops every reference with this key, whatever its sub-object name, before the base class
        // handles the entry.
        std::erase_if(m_References, [&key](const HeroCardReference& reference) { return reference.Key() == key; });
        Base::OnEntryUnregistering(entry);
    }

    const HeroesSettingCollection::HeroCardReference* HeroesSettingCollection::GetHero(int32_t id) const
    {
        // The returned pointer leads into m_AllHeroes, so it must not be kept across OnInitialize
        // or DeInitialize.
        for (const HeroCardReference& reference : m_AllHeroes)
            if (reference.Id() == id)
                return &reference;
        return nullptr;
    }

    void HeroesSettingCollection::OnInitialize()
    {
        // The order here must match FactionNames, because name i fills field i. A new faction
        // needs an entry at the same position in both.
        HeroSettingCollection** factions[] = {&Castle,     &Dungeon,   &Glacial,  &Inferno, &Necropolis,
                                              &Stronghold, &Rudoridad, &Pantheon, &Nomads};
        for (size_t i = 0; i < FactionNames.size(); ++i)
            *factions[i] = ConstructSettings<HeroSettingCollection>(std::string(FactionNames[i]));
        HeroLevelsConfig = ConstructSettings<Korvel::Framework::MetaCards::LevelConfiguartion>(LevelsConfigName);
        m_AllHeroes.clear();
        // A faction whose settings could not be constructed is null and adds no heroes.
        for (HeroSettingCollection** faction : factions)
            if (*faction != nullptr)
                m_AllHeroes.insert(m_AllHeroes.end(), (*faction)->begin(), (*faction)->end());
    }

    void HeroesSettingCollection::DeInitialize()
    {
        m_AllHeroes.clear();
        SettingsCollection<>::DeInitialize();
        Castle = Dungeon = Glacial = Inferno = Necropolis = Stronghold = Rudoridad = Pantheon = Nomads = nullptr;
        HeroLevelsConfig = nullptr;
    }
} // namespace Scripts::Cards
