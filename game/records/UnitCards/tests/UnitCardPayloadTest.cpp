#include "game/UnitCards/UnitCard.h"

#include "engine/testing/HeadlessRuntime.h"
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
        auto flying = std::make_shared<Scripts::Runtime::Units::UnitType>("flying", false, true, "Flying", "");
        auto card = std::make_shared<UnitCard>();
        card->SetId(105);
        card->SetCardType(std::static_pointer_cast<Korvel::Framework::MetaCards::GameCardType>(flying));
        card->SetLevelAtributes(std::vector<Scripts::Runtime::Units::UnitStats>(3));
        card->SetIsVariant(true);

        std::map<std::string, std::shared_ptr<Scripts::Cards::GameCardPayload>> payloads;
        card->CollectPayload("assets/cards/Griffin", payloads);
        ASSERT_EQ(payloads.size(), 1u);
        const auto payload = std::dynamic_pointer_cast<UnitCardPayload>(payloads.begin()->second);
        ASSERT_NE(payload, nullptr);
        EXPECT_EQ(payload->Id, 105);
        EXPECT_EQ(payload->Levels, 3);
        EXPECT_TRUE(payload->Flying);
        EXPECT_FALSE(payload->Ranged);
        EXPECT_TRUE(payload->IsVariant);
        EXPECT_EQ(payload->FractionId, -1);

        // Without a catalogue entry the reference reads the card.
        const UnitCardReference reference(card);
        EXPECT_EQ(reference.Levels(), 3);
        EXPECT_TRUE(reference.Flying());
        EXPECT_FALSE(reference.Ranged());
        EXPECT_TRUE(reference.IsVariant());
        EXPECT_EQ(reference.FractionId(), -1);
        EXPECT_FALSE(reference.Hidden());
        EXPECT_EQ(UnitCardReference().Levels(), 0);
    }
} // namespace
