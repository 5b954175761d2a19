/*
 * Saves perks as plain ids and restores them against a small hand-made catalogue. Saving replaces
 * the buff, rarity and fraction by their ids; restoring looks each id up in the settings and
 * shares the object found there. The tests cover the full round trip, an id that no longer exists,
 * and a perk that cannot be saved.
 */
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerksSettings.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

using Scripts::Runtime::Settings::Perk;
using Scripts::Runtime::Settings::PerksSettings;
using Scripts::Runtime::Settings::SerializedPerk;

namespace
{
    struct Catalogue
    {
        Catalogue()
        {
            // The ids in all three lists differ from the positions, so a lookup that mistook an id
            // for an index would not find the right entry.
            for (int id : {4, 7})
            {
                auto fraction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
                fraction->SetId(id);
                settings.PerkFractions.emplace_back(fraction);
            }
            for (int value : {1, 3})
            {
                auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
                rarity->Value = value;
                settings.PerkRaritySettings.push_back({rarity, 0.5f, 2});
            }
            for (int id : {10, 11})
            {
                auto buff = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
                buff->Id = id;
                settings.PerkBuffTemplates.push_back(buff);
            }
        }
        PerksSettings settings;
    };
} // namespace

TEST(PerkTest, ASavedPerkComesBackWithItsReferences)
{
    Catalogue catalogue;
    Perk perk;
    perk.Chance = 0.25f;
    perk.Value = 3;
    // The picks mix first and second entries: buff 11, rarity 3 and fraction 4 are the ids
    // expected in the saved form.
    perk.BuffTemplate = catalogue.settings.PerkBuffTemplates[1];
    perk.Rarity = catalogue.settings.PerkRaritySettings[1].Rarity.Shared();
    perk.Fraction = catalogue.settings.PerkFractions[0].Shared();

    SerializedPerk saved(perk);
    EXPECT_EQ(saved.BuffTemplateId, 11);
    EXPECT_EQ(saved.RarityId, 3);
    EXPECT_EQ(saved.FractionId, 4);

    Perk back(saved, catalogue.settings);
    EXPECT_EQ(back.Chance, 0.25f);
    EXPECT_EQ(back.Value, 3);
    // These compare pointers, so the restored perk must share the catalogue's objects and not hold
    // equal copies.
    EXPECT_EQ(back.BuffTemplate, perk.BuffTemplate);
    EXPECT_EQ(back.Rarity, perk.Rarity);
    EXPECT_EQ(back.Fraction, perk.Fraction);
}

TEST(PerkTest, APerkWhoseFactionWasRemovedKeepsItsOtherReferences)
{
    Catalogue catalogue;
    SerializedPerk saved;
    saved.BuffTemplateId = 10;
    saved.RarityId = 1;
    // The catalogue has fractions 4 and 7 only. The failed lookup leaves this one reference null
    // and does not affect the other two.
    saved.FractionId = 9;

    Perk back(saved, catalogue.settings);
    EXPECT_EQ(back.Fraction, nullptr);
    EXPECT_EQ(back.BuffTemplate, catalogue.settings.PerkBuffTemplates[0]);
    EXPECT_EQ(back.Rarity, catalogue.settings.PerkRaritySettings[0].Rarity.Shared());

    Perk withoutCatalogue(saved);
    EXPECT_EQ(withoutCatalogue.BuffTemplate, nullptr) << "no registry, no references";
    // Restoring tolerates the missing fraction but saving does not, so a perk restored this way
    // needs a fraction before it can be saved again.
    EXPECT_THROW(SerializedPerk{back}, std::invalid_argument) << "a perk without faction cannot be saved";
}
