/*
 * Installs a chest catalogue filled from a short list and removes it again when the scope ends.
 * The constructor resets the shared instance, creates a new catalogue and stores one payload per
 * entry under its address; the destructor resets the instance once more.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "game/Rewards/ZelvanRewardChestCatalogue.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace SettingsTests
{
    // A registered chest catalogue with the given chests (address, id, name) for the length of a
    // test, so chest references in settings answer without chest assets.
    class ScopedChestCatalogue
    {
    public:
        // An aggregate, so tests write entries as {"chests/Gold", 5, "Gold"}; the member order is
        // part of that use.
        struct Entry
        {
            std::string Address;
            int32_t Id;
            std::string Name;
        };

        explicit ScopedChestCatalogue(std::initializer_list<Entry> entries)
        {
            using Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue;
            using Scripts::Runtime::Rewards::ZelvanRewardChestPayload;
            // Drops a catalogue left from before, so that only the chests listed here can answer.
            ZelvanRewardChestCatalogue::ResetInstance();
            m_Catalogue = Engine::DataAsset::Create<ZelvanRewardChestCatalogue>();
            for (const Entry& entry : entries)
            {
                auto payload = std::make_shared<ZelvanRewardChestPayload>();
                payload->Id = entry.Id;
                payload->Name = entry.Name;
                // Payloads are filed by address, so entries may share an Id.
                m_Catalogue->SetPayload(entry.Address, payload);
            }
        }
        // Resets the instance whichever scope made it, so two scopes must not overlap. Copying is
        // disabled for the same reason: a copy's end would reset the catalogue under the original.
        ~ScopedChestCatalogue() { Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue::ResetInstance(); }
        ScopedChestCatalogue(const ScopedChestCatalogue&) = delete;
        ScopedChestCatalogue& operator=(const ScopedChestCatalogue&) = delete;

    private:
        // Owns the catalogue for the length of the scope.
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue> m_Catalogue;
    };
} // namespace SettingsTests
