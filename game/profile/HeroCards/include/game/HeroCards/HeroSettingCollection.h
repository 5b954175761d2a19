#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Settings/AddressableSettingsCollection.h"

#include <string>
#include <vector>

namespace Scripts::Cards
{
    // The heroes of one faction: asset entries loaded on demand, and one hero reference per
    // entry, in entry order.
    class HeroSettingCollection : public Runtime::Settings::AddressableSettingsCollection<
                                      External_Assets::HexCombat::Scripts::Core::Players::Hero,
                                      External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload>
    {
    public:
        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
        using HeroCardPayload = External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload;
        using Base =
            Runtime::Settings::AddressableSettingsCollection<External_Assets::HexCombat::Scripts::Core::Players::Hero,
                                                             HeroCardPayload>;

        KORVEL_SETTING(HeroSettingCollection, Base);

        const std::vector<HeroCardReference>& References() const { return m_References; }
        auto begin() const { return m_References.begin(); }
        auto end() const { return m_References.end(); }

        // Authoring: where the faction's hero assets live.
        std::string GetAssetDirectory() const override;

    protected:
        // The hero payload the card catalogue files under the key; none without a catalogue.
        bool TryGetPayload(const std::string& key, HeroCardPayload& payload) override;
        void OnEntryRegistered(Runtime::Settings::AddressableSettingEntry& entry) override;
        // The entry's references go before the collection forgets the entry.
        void OnEntryUnregistering(Runtime::Settings::AddressableSettingEntry& entry) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<HeroSettingCollection>("HeroSettingCollection").Base<Base>();
        }

        std::vector<HeroCardReference> m_References;
    };
} // namespace Scripts::Cards
