/*
 * Tests what the card detail views display: the look of a rarity, header, level and description,
 * and tinting by colour. A fake card with fixed answers supplies the data. The views are wired by
 * hand: Under creates an object with one component, and the test assigns that component to the
 * field the view reads.
 */
#include "game/CardWidgets/CardDetail.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/IGameCard.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/CardWidgets/ColorizeComponent.h"
#include "game/CardWidgets/RarityBasedComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
    namespace MetaCards = Korvel::Framework::MetaCards;
    using namespace Scripts::Runtime::Screens;

    // The colour is the same for each rarity made here, so it cannot tell two of them apart; name
    // and value can.
    std::shared_ptr<MetaCards::GameCardRarity> MakeRarity(const std::string& name, int32_t value)
    {
        auto rarity = std::make_shared<MetaCards::GameCardRarity>();
        rarity->SetName(name);
        rarity->Value = value;
        rarity->Color = {0.2f, 0.4f, 0.9f, 1};
        return rarity;
    }

    // The answers are fixed and the setters do nothing, so showing a card cannot change the level
    // 1 and the 14 copies that the test relies on.
    class State final : public MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t Id() const override { return 1; }
        void SetId(int32_t) override {}
        int32_t Count() const override { return 14; }
        void SetCount(int32_t) override {}
        int32_t Level() const override { return 1; }
        void SetLevel(int32_t) override {}
    };

    // A rare card at level 1 with its description.
    class OwnedCard final : public MetaCards::IConcreteCard
    {
    public:
        // Mutable because CurrentState is const yet hands out a pointer through which the state
        // may be changed.
        mutable State Dynamic;
        // Held through a pointer to a non-const rarity, so a test can change its label or value
        // between two SetCard calls.
        std::shared_ptr<MetaCards::GameCardRarity> CardRarity = MakeRarity("Rare", 3);

        int32_t Id() const override { return 1; }
        void SetId(int32_t) override {}
        std::string DisplayName() const override { return "Griffin"; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return "Flies over walls."; }
        const MetaCards::GameCardRarity* Rarity() const override { return CardRarity.get(); }
        MetaCards::IGameCardDynamicStats* CurrentState() const override { return &Dynamic; }
        MetaCards::IGameCardUpgrade* UpgradeDetails() const override { return nullptr; }
        bool IsUpgradable() const override { return false; }
        bool IsFullyUpgraded() const override { return false; }
    };

    // The tests pass a null parent for the outermost object of a view.
    template <typename T> T* Under(Engine::SceneObject* parent, const char* name)
    {
        return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
    }

    TEST(CardDetail, TheRarityShowsItsLabelColourPicturesAndOnlyItsOwnObjects)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* look = Under<RarityBasedComponents>(nullptr, "Rarity");
        auto* label = Under<Engine::UI::Text>(look->Owner(), "Label");
        auto* tinted = Under<Engine::UI::Image>(look->Owner(), "Tinted");
        auto* panel = Under<Engine::UI::Image>(look->Owner(), "Panel");
        auto* level = Under<Engine::UI::Image>(look->Owner(), "Level");
        look->RarityLabel = label;
        look->RarityTextColor = true;
        // The second entry is an empty reference, so the look also has to cope with a slot that
        // was not assigned.
        look->RarityColored = {Engine::ObjectRef<Engine::UI::Image>(tinted), {}};
        look->RarityPanel = panel;
        look->RarityLevel = level;
        // Given a picture beforehand, since otherwise the null expected below would hold even if
        // nothing had been done.
        level->SetSprite(Engine::Render::Sprite::CreatePlaceholder("picture", 4, 4));
        Korvel::Framework::ScriptableAssets::IdBasedGraphic pictures;
        auto rarePicture = Engine::Render::Sprite::CreatePlaceholder("picture", 4, 4);
        pictures.m_IdGraphics.push_back({3, rarePicture});
        // The look gets the address of a local table, so the table must stay alive through both
        // SetCardRarity calls.
        look->RarityPanelGraphics = &pictures;

        auto rare = MakeRarity("Rare", 3);
        // Same value, other asset: rarities match by name.
        auto twin = MakeRarity("Twin", 3);
        auto* rareOnly = Engine::SceneObject::Create("RareOnly", look->Owner());
        auto* twinOnly = Engine::SceneObject::Create("TwinOnly", look->Owner());
        auto* always = Engine::SceneObject::Create("Always", look->Owner());
        // Starts hidden, so that switching it on by mistake would be seen.
        always->SetActive(false);
        look->RarityComponents = {{rare.get(), Engine::ObjectRef<Engine::SceneObject>(rareOnly)},
                                  {twin.get(), Engine::ObjectRef<Engine::SceneObject>(twinOnly)},
                                  {nullptr, Engine::ObjectRef<Engine::SceneObject>(always)}};

        // The value 3 finds the panel picture, while the name finds the objects, which is why
        // TwinOnly stays hidden although its rarity has the value 3 too.
        look->SetCardRarity("Rare", "Rare!", rare->Color, 3);
        EXPECT_EQ(label->GetText(), "Rare!");
        EXPECT_EQ(label->GetColor(), rare->Color);
        EXPECT_EQ(tinted->GetColor(), rare->Color);
        EXPECT_EQ(panel->GetSprite(), rarePicture);
        EXPECT_EQ(level->GetSprite(), nullptr) << "no table, no picture";
        EXPECT_TRUE(rareOnly->ActiveSelf());
        EXPECT_FALSE(twinOnly->ActiveSelf());
        EXPECT_FALSE(always->ActiveSelf()) << "an entry without a rarity is left alone";

        // A second rarity on the same look checks that earlier results are undone: rareOnly was on
        // and the panel had a picture.
        look->SetCardRarity("Epic", "Epic", rare->Color, 4);
        EXPECT_FALSE(rareOnly->ActiveSelf());
        EXPECT_FALSE(twinOnly->ActiveSelf());
        EXPECT_EQ(panel->GetSprite(), nullptr) << "the table has nothing for 4 and no default";
    }

    TEST(CardDetail, AnOwnedCardShowsItsVisualLevelAndADefinitionItsRaritysLevel)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* detail = Under<CardDetail>(nullptr, "Detail");
        auto* header = Under<GameCardHeader>(detail->Owner(), "Header");
        header->NameText = Under<Engine::UI::Text>(header->Owner(), "Name");
        header->CardCount = Under<Engine::UI::Text>(header->Owner(), "Count");
        auto* look = Under<RarityBasedComponents>(header->Owner(), "Rarity");
        look->RarityLabel = Under<Engine::UI::Text>(look->Owner(), "Label");
        header->RarityComponents = look;
        detail->CardHeader = header;
        auto* levelPanel = Under<UnitLevelPanel>(detail->Owner(), "Level");
        levelPanel->LevelText = Under<Engine::UI::Text>(levelPanel->Owner(), "Text");
        detail->LevelPanel = levelPanel;
        detail->Description = Under<Engine::UI::Text>(detail->Owner(), "Description");

        OwnedCard card;
        card.CardRarity->Label = Korvel::Framework::Core::Localization::TextReference::Create("Rare");
        // The cast names the overload for an owned card. Further down the same object is passed as
        // a plain definition, so what differs is the overload and not the card.
        detail->SetCard(static_cast<const MetaCards::IConcreteCard&>(card));
        EXPECT_EQ(header->NameText->GetText(), "Griffin");
        EXPECT_EQ(header->CardCount->GetText(), "14");
        EXPECT_EQ(look->RarityLabel->GetText(), "Rare");
        EXPECT_EQ(levelPanel->LevelText->GetText(), "3") << "rarity 3 at level 1";
        EXPECT_EQ(detail->Description->GetText(), "Flies over walls.");

        // Wipes the 14 of the first call, so a count written by the second one would be noticed.
        header->CardCount->SetText("");
        // Differs from the 3 shown before, so a level text left over from the first call cannot
        // pass.
        card.CardRarity->Value = 5;
        detail->SetCard(static_cast<const MetaCards::IGameCard&>(card));
        EXPECT_EQ(levelPanel->LevelText->GetText(), "5");
        EXPECT_EQ(header->CardCount->GetText(), "") << "a definition has no copies to show";
    }

    TEST(CardDetail, ColorizingTintsEveryListedPart)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto* colorize = Under<ColorizeComponent>(nullptr, "Faction");
        auto* frame = Under<Engine::UI::Image>(colorize->Owner(), "Frame");
        auto* name = Under<Engine::UI::Text>(colorize->Owner(), "Name");
        // One image and one text, so both kinds of graphic are covered.
        colorize->ColorObjects = {Scripts::UI::ColoredObject(frame->Owner()),
                                  Scripts::UI::ColoredObject(name->Owner())};
        const Engine::Color red{0.9f, 0.1f, 0.1f, 1};
        colorize->Show(red);
        EXPECT_EQ(frame->GetColor(), red);
        EXPECT_EQ(name->GetColor(), red);
    }
} // namespace
