/*
 * Checks that a card reference gives the same answers from its catalogue payload as from the
 * loaded card, and that it falls back to the card when no payload of the right class exists. Show
 * copies a reference's display answers into a Shown record and ExpectSame compares two records.
 * The other tests cover equality and hashing by card id, icons, the clamping of levels and reading
 * a card from its file.
 */
#include "CardTestSupport.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>

using namespace CardTests;
using Scripts::Cards::GameCardPayload;
using Scripts::Cards::GameCardReferenceHash;

namespace
{
    class GameCardReferenceTest : public CardTest
    {
    protected:
        GameCardReferenceTest() { LoadCatalogue(); }

        // The sprite is named after its address, so a test can tell from Name() which one it got.
        void AddSprite(const std::string& address)
        {
            catalog.Add(address, std::make_shared<Engine::SpriteAsset>(
                                     Engine::Render::Sprite::CreatePlaceholder(address, 8, 8)));
        }
    };

    // Filled by position, both in Show and in the expected values. With this many strings in a row
    // a changed order would still compile, so change all of them together.
    struct Shown
    {
        int32_t Id;
        std::string Name, TypeName, Label, CardTypeName, CardTypeLabel, CardTypeIcon, RarityName, RarityLabel;
        Engine::Color RarityColor;
        int32_t Rarity;
    };

    template <typename R> Shown Show(const R& reference)
    {
        const Engine::AssetRef* typeIcon = reference.CardTypeIcon();
        return Shown{reference.Id(),
                     reference.Name(),
                     reference.TypeName(),
                     reference.Label(),
                     reference.CardTypeName(),
                     reference.CardTypeLabel(),
                     typeIcon ? typeIcon->Key() : "<none>",
                     reference.RarityName(),
                     reference.RarityLabel(),
                     reference.RarityColor(),
                     reference.Rarity()};
    }

    // Uses EXPECT rather than ASSERT, so one run reports every field that differs.
    void ExpectSame(const Shown& a, const Shown& b)
    {
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.TypeName, b.TypeName);
        EXPECT_EQ(a.Label, b.Label);
        EXPECT_EQ(a.CardTypeName, b.CardTypeName);
        EXPECT_EQ(a.CardTypeLabel, b.CardTypeLabel);
        EXPECT_EQ(a.CardTypeIcon, b.CardTypeIcon);
        EXPECT_EQ(a.RarityName, b.RarityName);
        EXPECT_EQ(a.RarityLabel, b.RarityLabel);
        EXPECT_EQ(a.RarityColor, b.RarityColor);
        EXPECT_EQ(a.Rarity, b.Rarity);
    }
} // namespace

TEST_F(GameCardReferenceTest, APayloadAnswersEveryDisplayQuestionWithoutLoadingTheCard)
{
    const CardReference knight("cards/Knight");
    const Shown shown = Show(knight);
    ExpectSame(shown, Shown{7, "Knight", "TestCard", "Knight", "Melee", "Melee", "sprites/types/melee", "Common",
                            "Common", Engine::Color(0.8f, 0.8f, 0.8f, 1.0f), 1});
    EXPECT_FALSE(catalog.IsLoaded("cards/Knight")) << "no card is loaded while its payload exists";
    EXPECT_FALSE(catalog.IsLoaded("rarities/Common"));
}

TEST_F(GameCardReferenceTest, TheCardAndItsPayloadGiveTheSameAnswers)
{
    // Scout has no payload in the catalogue, so the first answers come from the card itself. The
    // payload is then collected from that same card, which gives both paths the same source data.
    const auto scout = std::dynamic_pointer_cast<TestCard>(catalog.LoadPinned("cards/Scout"));
    ASSERT_NE(scout, nullptr);
    std::map<std::string, std::shared_ptr<GameCardPayload>> payloads;
    scout->CollectPayload("cards/Scout", payloads);
    ASSERT_EQ(payloads.count("cards/Scout"), 1u);

    const CardReference fromCard("cards/Scout");
    const Shown loaded = Show(fromCard);
    ExpectSame(loaded, Shown{5, "Scout", "TestCard", "Scout", "Melee", "Melee", "sprites/types/melee", "Rare", "Rare",
                             Engine::Color(0.2f, 0.4f, 1.0f, 1.0f), 4});

    // From here on a new reference to Scout finds a payload; the GetPayload assertion makes sure
    // that the second comparison is not simply the card again.
    Scripts::Cards::GameCardCatalogue::GetInstance()->SetPayload("cards/Scout", payloads.at("cards/Scout"));
    const CardReference fromPayload("cards/Scout");
    std::shared_ptr<GameCardPayload> found;
    ASSERT_TRUE(fromPayload.GetPayload(found));
    ExpectSame(Show(fromPayload), loaded);
    EXPECT_EQ(found->Icon.Key(), "sprites/scout");
}

TEST_F(GameCardReferenceTest, APayloadOfAnotherClassCountsAsNoneAndTheCardIsUsed)
{
    // The catalogue's payload for Knight is a plain GameCardPayload, while this reference asks for
    // a TestCardPayload. The mismatch counts as no payload, so the card is loaded to answer.
    const TypedReference knight("cards/Knight");
    std::shared_ptr<TestCardPayload> payload;
    EXPECT_FALSE(knight.GetPayload(payload));
    EXPECT_EQ(knight.Id(), 7);
    EXPECT_EQ(knight.Label(), "Knight");
    EXPECT_TRUE(catalog.IsLoaded("cards/Knight"));
}

TEST_F(GameCardReferenceTest, AReferenceWithNeitherPayloadNorCardAnswersTheDefaults)
{
    Engine::Log::ScopedCapture log;
    // With nothing to ask, the id is -1 and the rest is empty or zero. Equality compares ids, so
    // two different missing addresses are equal, -1 to -1.
    const CardReference missing("cards/Missing");
    ExpectSame(Show(missing), Shown{-1, "", "", "", "", "", "<none>", "", "", Engine::Color(0, 0, 0, 0), 0});
    EXPECT_EQ(missing.Icon(), nullptr);
    EXPECT_TRUE(missing == CardReference("cards/AlsoMissing"));
}

TEST_F(GameCardReferenceTest, ReferencesWithOneCardIdAreEqualAndHashAlike)
{
    const CardReference knight("cards/Knight");
    const CardReference variant("cards/KnightVariant");
    const CardReference archer("cards/Archer");
    EXPECT_TRUE(knight == variant);
    EXPECT_TRUE(knight.Equals(&variant));
    EXPECT_EQ(knight.GetHashCode(), variant.GetHashCode());
    EXPECT_FALSE(knight == archer);
    EXPECT_FALSE(knight.Equals(static_cast<const CardReference*>(nullptr)));
    EXPECT_TRUE(CardReference::Equals(nullptr, nullptr));
    EXPECT_FALSE(CardReference::Equals(&knight, nullptr));

    // KnightVariant has Knight's id, so the set drops it as a duplicate and holds two entries. A
    // reference made afresh is still found, because hash and equality both follow the id.
    std::unordered_set<CardReference, GameCardReferenceHash> set{knight, variant, archer};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(CardReference("cards/KnightVariant")), 1u);

    const TypedReference typed("cards/Knight");
    // The cast to AssetRef selects the overload that also tells reference classes apart: typed
    // names the same card but is refused, while variant, of the same class, is accepted.
    EXPECT_FALSE(knight.Equals(static_cast<const Engine::AssetRef*>(&typed))) << "another closed form is unequal";
    EXPECT_TRUE(knight.Equals(static_cast<const Engine::AssetRef*>(&variant)));

    const auto card = std::dynamic_pointer_cast<TestCard>(catalog.LoadPinned("cards/Archer"));
    // Built from a loaded object, this reference is not set to an address, yet it has Archer's id,
    // so its hash must not depend on the address.
    const CardReference fromObject(card);
    EXPECT_FALSE(fromObject.IsSet());
    EXPECT_TRUE(fromObject == archer) << "equality follows the card id, even without a GUID";
    EXPECT_EQ(fromObject.GetHashCode(), archer.GetHashCode());
}

TEST_F(GameCardReferenceTest, TheIconComesFromThePayloadsReferenceAndABlankOneIsNone)
{
    AddSprite("sprites/knight");
    AddSprite("sprites/archer");
    const CardReference knight("cards/Knight");
    ASSERT_NE(knight.Icon(), nullptr);
    EXPECT_EQ(knight.Icon()->Name(), "sprites/knight");

    // A payload that exists is final even where its icon is blank: the reference gives null and
    // does not turn to the card, whose own icon is checked below.
    const CardReference archer("cards/Archer");
    EXPECT_EQ(archer.Icon(), nullptr) << "the payload's icon is blank";
    ASSERT_NE(archer.Asset(), nullptr);
    ASSERT_NE(archer.Asset()->Icon(), nullptr) << "though the card has one";
    EXPECT_EQ(archer.Asset()->Icon()->Name(), "sprites/archer");
}

TEST_F(GameCardReferenceTest, LevelAttributesAreClampedToTheCardsEntries)
{
    TestCard card;
    std::vector<TestLevel> levels(5);
    // Each entry's Power is its index, so the value read back tells which entry was chosen.
    for (int i = 0; i < 5; ++i)
        levels[static_cast<size_t>(i)].Power = i;
    card.SetLevelAtributes(levels);
    EXPECT_EQ(card.Levels(), 5);
    struct Case
    {
        int32_t level;
        int32_t entry;
    };
    // Levels count from 1 and are held to 1 through 5 before the index is taken: 3 gives entry 2,
    // -3 gives entry 0 and 9 gives entry 4.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{9, 4}})
        EXPECT_EQ(card.GetLevelAttributes(c.level).Power, c.entry) << c.level;
    levels[0].Power = 99;
    EXPECT_EQ(card.GetCardAttributes(1).Power, 0) << "the card keeps a copy";
    EXPECT_EQ(card.GetLevelAttributes().size(), 5u);
    // With no entries there is nothing to clamp to, so the lookup throws.
    EXPECT_THROW(TestCard().GetLevelAttributes(1), std::out_of_range);
}

TEST_F(GameCardReferenceTest, ACardIsReadFromItsDesignerFile)
{
    const auto knight = std::dynamic_pointer_cast<TestCard>(catalog.LoadPinned("cards/Knight"));
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Id(), 7);
    EXPECT_EQ(knight->DisplayName(), "Knight");
    EXPECT_EQ(knight->Description(), "About Knight");
    ASSERT_NE(knight->Rarity(), nullptr);
    EXPECT_EQ(knight->Rarity()->Value, 1);
    ASSERT_NE(knight->Type(), nullptr);
    EXPECT_EQ(knight->Type()->DisplayName(), "Melee");
    // Level 2 is the second entry, and that entry reports its own number as 2.
    EXPECT_EQ(knight->GetLevelAttributes(2).Power, 20);
    EXPECT_EQ(knight->GetLevelAttributes(2).Level(), 2);
    EXPECT_EQ(knight->TypeName(), "TestCard");
}
