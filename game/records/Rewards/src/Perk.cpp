/*
 * Converts perks between their saved form, which holds ids, and their live form, which points at
 * settings objects. Loading looks the ids up in PerksSettings; saving reads them back from the
 * objects and refuses a perk that lacks one.
 */
#include "game/Rewards/Perk.h"

#include "game/Rewards/PerksSettings.h"

#include "LoadedSetting.h"

#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    Perk::Perk(const SerializedPerk& saved) : Chance(saved.Chance), Value(saved.Value)
    {
        // Without loaded settings only Chance and Value are filled, and the ids are not resolved.
        if (const auto* settings = Rewards::LoadedSetting<PerksSettings>())
            *this = Perk(saved, *settings);
    }

    Perk::Perk(const SerializedPerk& saved, const PerksSettings& settings) : Chance(saved.Chance), Value(saved.Value)
    {
        // In each of the three searches the first match wins, and an unknown id leaves its
        // reference unset without an error.
        for (const auto& buff : settings.PerkBuffTemplates)
            if (buff != nullptr && buff->Id == saved.BuffTemplateId)
            {
                BuffTemplate = buff;
                break;
            }
        for (const auto& rarity : settings.PerkRaritySettings)
            if (rarity.Rarity && rarity.Rarity->Value == saved.RarityId)
            {
                Rarity = rarity.Rarity.Shared();
                break;
            }
        for (const auto& fraction : settings.PerkFractions)
            if (fraction && fraction->Id() == saved.FractionId)
            {
                Fraction = fraction.Shared();
                break;
            }
    }

    SerializedPerk::SerializedPerk(const Perk& perk) : Chance(perk.Chance), Value(perk.Value)
    {
        // All three references are checked before the ids below are read through them.
        if (perk.BuffTemplate == nullptr)
            throw std::invalid_argument("A perk without buff template cannot be saved");
        if (perk.Rarity == nullptr)
            throw std::invalid_argument("A perk without rarity cannot be saved");
        if (perk.Fraction == nullptr)
            throw std::invalid_argument("A perk without faction cannot be saved");
        BuffTemplateId = perk.BuffTemplate->Id;
        RarityId = perk.Rarity->Value;
        FractionId = perk.Fraction->Id();
    }
} // namespace Scripts::Runtime::Settings
