#pragma once

#include "engine/assets/DataAsset.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // A unit card service whose unlocked cards are one card of each faction a test names; the
    // cards live in a card catalogue of their own for the test's length.
    class UnlockedFactionCards final : public UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(UnlockedFactionCards, UnitCardServiceStub);

        UnlockedFactionCards() = default;
        ~UnlockedFactionCards() override { Scripts::Cards::GameCardCatalogue::ResetInstance(); }
        UnlockedFactionCards(const UnlockedFactionCards&) = delete;
        UnlockedFactionCards& operator=(const UnlockedFactionCards&) = delete;

        // Replaces the unlocked cards by one card per faction id, in order (repeats kept).
        void Unlock(const std::vector<int32_t>& fractionIds)
        {
            m_Unlocked.clear();
            for (size_t i = 0; i < fractionIds.size(); ++i)
            {
                const std::string key = "cards/unlocked" + std::to_string(i);
                auto payload = std::make_shared<Scripts::Cards::UnitCardPayload>();
                payload->Id = static_cast<int32_t>(i) + 1;
                payload->Name = key;
                payload->FractionId = fractionIds[i];
                m_Catalogue->SetPayload(key, payload);
                m_Unlocked.emplace_back(key);
            }
        }

        std::vector<UnitCardReference> GetUnlockedCards() override { return m_Unlocked; }

    private:
        std::shared_ptr<Scripts::Cards::GameCardCatalogue> m_Catalogue =
            Engine::DataAsset::Create<Scripts::Cards::GameCardCatalogue>();
        std::vector<UnitCardReference> m_Unlocked;
    };
} // namespace Scripts::Testing
