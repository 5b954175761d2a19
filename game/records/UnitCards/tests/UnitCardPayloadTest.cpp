/*
 * Builds unit cards in memory and checks that the same values come out by different routes: the
 * payload that CollectPayload puts into a map, a UnitCardReference made straight from the card,
 * and a ZelvanUnitTemplate made from such a reference. The first test covers type, levels and the
 * variant flag on a card without a faction. The second sets a faction, shown and then hidden, and
 * follows its id, its hiding and its pointer.
 */
#include "game/UnitCards/UnitCard.h"

#include "engine/assets/DataAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Heroes/Fraction.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using Scripts::Cards::UnitCard;
using Scripts::Cards::UnitCardPayload;
using Scripts::Cards::UnitCardReference;

namespace
{
    TEST(UnitCardPayloadTest, TheCatalogueEntryAndTheReferenceCarryTheUnitValues)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // The two flags are ranged, then flying: the payload below reports Ranged false and Flying
        // true.
        auto flying = std::make_shared<Scripts::Runtime::Units::UnitType>("flying", false, true, "Flying", "");
        auto card = std::make_shared<UnitCard>();
        card->SetId(105);
        card->SetCardType(std::static_pointer_cast<Korvel::Framework::MetaCards::GameCardType>(flying));
        // Levels is the number of stat entries, so three default-made ones are enough to read 3.
        card->SetLevelAtributes(std::vector<Scripts::Runtime::Units::UnitStats>(3));
        card->SetIsVariant(true);

        std::map<std::string, std::shared_ptr<Scripts::Cards::GameCardPayload>> payloads;
        card->CollectPayload("assets/cards/Griffin", payloads);
        ASSERT_EQ(payloads.size(), 1u);
        // The map holds the base payload type, so the cast has to succeed before the unit fields
        // can be read; ASSERT stops the test on null.
        const auto payload = std::dynamic_pointer_cast<UnitCardPayload>(payloads.begin()->second);
        ASSERT_NE(payload, nullptr);
        EXPECT_EQ(payload->Id, 105);
        EXPECT_EQ(payload->Levels, 3);
        EXPECT_TRUE(payload->Flying);
        EXPECT_FALSE(payload->Ranged);
        EXPECT_TRUE(payload->IsVariant);
        // -1 stands for no faction, as this card is never given one.
        EXPECT_EQ(payload->FractionId, -1);

        // Without a catalogue entry the reference reads the card.
        const UnitCardReference reference(card);
        EXPECT_EQ(reference.Levels(), 3);
        EXPECT_TRUE(reference.Flying());
        EXPECT_FALSE(reference.Ranged());
        EXPECT_TRUE(reference.IsVariant());
        EXPECT_EQ(reference.FractionId(), -1);
        EXPECT_FALSE(reference.Hidden());
        // A reference with no card behind it still answers, with 0 levels.
        EXPECT_EQ(UnitCardReference().Levels(), 0);
    }

    // A card's faction reaches its catalogue entry, a reference without one and the battle
    // template made of it; a faction hidden from the player hides the card.
    TEST(UnitCardPayloadTest, TheCardsFactionGivesTheEntrysIdAndHidingAndTheTemplatesFaction)
    {
        Engine::Testing::HeadlessRuntime runtime;
        // Running both values shows that Hidden follows the faction's flag, while the id stays 3
        // either way.
        for (const bool hidden : {false, true})
        {
            SCOPED_TRACE(hidden ? "a hidden faction" : "a shown faction");
            auto faction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
            faction->m_Id = 3;
            faction->m_HideFromUser = hidden;
            auto card = std::make_shared<UnitCard>();
            card->SetId(104);
            card->SetLevelAtributes(std::vector<Scripts::Runtime::Units::UnitStats>(1));
            card->Fraction = faction;

            std::map<std::string, std::shared_ptr<Scripts::Cards::GameCardPayload>> payloads;
            card->CollectPayload("assets/cards/Griffin", payloads);
            const auto payload = std::dynamic_pointer_cast<UnitCardPayload>(payloads.begin()->second);
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(payload->FractionId, 3);
            EXPECT_EQ(payload->Hidden, hidden);

            const UnitCardReference reference(card);
            EXPECT_EQ(reference.FractionId(), 3);
            EXPECT_EQ(reference.Hidden(), hidden);
            const Scripts::Runtime::Cards::Units::ZelvanUnitTemplate unit(nullptr, reference, 1);
            // The pointers are compared: the template hands out the very faction object the card
            // holds, even though its definition is null.
            EXPECT_EQ(unit.UnitFraction(), faction.get());
        }
        EXPECT_EQ(Scripts::Runtime::Cards::Units::ZelvanUnitTemplate().UnitFraction(), nullptr);
    }
} // namespace
