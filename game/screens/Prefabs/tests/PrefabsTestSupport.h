#pragma once

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Prefabs/ConcreteCardPrefab.h"
#include "game/Prefabs/SlotsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PrefabsTests
{
    using Scripts::UI::Prefabs::CardSlot;
    using Scripts::UI::Prefabs::ConcreteCardPrefab;
    using Scripts::UI::Prefabs::SlotsPanel;

    // An owned card with only what the card views read.
    class FakeCard final : public Korvel::Framework::MetaCards::IConcreteCard
    {
    public:
        bool Upgradable = false;
        bool FullyUpgraded = false;
        const Korvel::Framework::MetaCards::GameCardRarity* CardRarity = nullptr;

        int32_t Id() const override { return 7; }
        void SetId(int32_t) override {}
        std::string DisplayName() const override { return "Archer"; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Korvel::Framework::MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return {}; }
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity() const override { return CardRarity; }
        Korvel::Framework::MetaCards::IGameCardDynamicStats* CurrentState() const override { return nullptr; }
        Korvel::Framework::MetaCards::IGameCardUpgrade* UpgradeDetails() const override { return nullptr; }
        bool IsUpgradable() const override { return Upgradable; }
        bool IsFullyUpgraded() const override { return FullyUpgraded; }
    };

    // An army card record with no equality of its own: slots compare it by identity.
    struct ArmyCard
    {
        std::string Name;
    };
    using ArmyCardPtr = std::shared_ptr<ArmyCard>;

    class ArmySlot final : public Engine::Behaviour<ArmySlot, CardSlot<ConcreteCardPrefab, ArmyCardPtr>>
    {
    public:
        std::vector<std::string> Drawn;

    protected:
        void FillCard(const ArmyCardPtr& filled) override { Drawn.push_back(filled ? filled->Name : "none"); }
    };

    class ArmyPanel final : public Engine::Behaviour<ArmyPanel, SlotsPanel<ArmySlot, ConcreteCardPrefab, ArmyCardPtr>>
    {
    public:
        ENGINE_DECLARE_BASES(ArmyPanel, SlotsPanel);
    };

    // A row of slots under one panel, each slot with a locked background and a lock text,
    // and a card view template, initialised with an empty game context.
    class SlotsFixture : public ::testing::Test
    {
    protected:
        explicit SlotsFixture(int slots = 5)
        {
            auto* cardTemplate = Engine::SceneObject::CreateTemplate("Card");
            cardTemplate->AddComponent<Engine::UI::LayoutRect>();
            Template = cardTemplate->AddComponent<ConcreteCardPrefab>();

            auto* row = Engine::SceneObject::Create("Row");
            Panel = row->AddComponent<ArmyPanel>();
            Panel->CardPrefab = Engine::ObjectRef<ConcreteCardPrefab>(Template);
            for (int i = 0; i < slots; ++i)
            {
                auto* object = Engine::SceneObject::Create("Slot" + std::to_string(i), row);
                object->AddComponent<Engine::UI::LayoutRect>();
                auto* slot = object->AddComponent<ArmySlot>();
                auto* background = Engine::SceneObject::Create("Locked", object)->AddComponent<Engine::UI::Image>();
                background->Owner()->SetActive(false);
                slot->LockedBackground = Engine::ObjectRef<Engine::UI::Image>(background);
                auto* text = Engine::SceneObject::Create("LockedText", object)->AddComponent<Engine::UI::Text>();
                text->SetText("?");
                slot->LockedText = Engine::ObjectRef<Engine::UI::Text>(text);
                Panel->Slots.emplace_back(slot);
                Slots.push_back(slot);
            }
            Panel->Initialize(Context);
        }

        static bool BackgroundShown(const ArmySlot* slot)
        {
            return slot->LockedBackground.Get()->Owner()->ActiveSelf();
        }
        static std::string LockText(const ArmySlot* slot) { return slot->LockedText.Get()->GetText(); }
        static bool ViewShown(const ArmySlot* slot) { return slot->CardFill.Get()->Owner()->ActiveSelf(); }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        ConcreteCardPrefab* Template = nullptr;
        ArmyPanel* Panel = nullptr;
        std::vector<ArmySlot*> Slots;
    };
} // namespace PrefabsTests
