#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Graphic.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/CardWidgets/CardUpgradeDetail.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/SelectableCardPrefab.h"
#include "game/CardWidgets/UnitLevelPanel.h"
#include "game/Cards/GameCard.h"
#include "game/Prefabs/IRaycaster.h"

#include <cstdint>

namespace Scripts::UI::Prefabs
{
    // A selectable view of one owned card (C points at an IConcreteCard: a shared or plain
    // pointer) with use and information actions.
    template <typename C>
    class CardBasePrefab : public Runtime::Screens::SelectableCardPrefab,
                           public Korvel::Framework::Core::Interfaces::IIdentificable,
                           public IRaycaster
    {
    public:
        Engine::ObjectRef<Runtime::Screens::GameCardHeader> CardDetails;
        Engine::ObjectRef<Runtime::Screens::UnitLevelPanel> LevelPanel;
        Engine::ObjectRef<Runtime::Screens::CardUpgradeDetail> CardUpgradeDetail;
        // The graphic that takes the pointer for this view; optional.
        Engine::ObjectRef<Engine::UI::Graphic> raycaster;

        // (view, card). Nothing here raises OnCardClick; it is offered to subscribers.
        Engine::Event<CardBasePrefab*, C> OnCardClick;
        Engine::Event<CardBasePrefab*, C> OnUseClick;
        Engine::Event<CardBasePrefab*, C> OnInfoClick;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

        const C& Card() const { return card; }

        virtual void SetCard(C shown)
        {
            card = std::move(shown);
            if (card != nullptr)
            {
                // The owned card answers for its definition: name, picture and rarity.
                if (auto* header = CardDetails.Get())
                    header->Show(*card, card->CurrentState());
                if (auto* level = LevelPanel.Get())
                    level->Show(*card);
                if (auto* upgrade = CardUpgradeDetail.Get())
                    upgrade->Show(*card);
            }
            Deselect();
        }

        void Select() override
        {
            SelectableCardPrefab::Select();
            const bool upgradable = card != nullptr && card->IsUpgradable();
            if (auto* info = InfoButton.Get())
                info->SetActive(!upgradable);
            if (auto* upgrade = UpgradeButton.Get())
                upgrade->SetActive(upgradable);
        }

        void Deselect() override { SelectableCardPrefab::Deselect(); }

        // Only the notification: the base use action does not run.
        void UseClick() override { OnUseClick.Invoke(this, card); }

        void InfoClick() override
        {
            SelectableCardPrefab::InfoClick();
            OnInfoClick.Invoke(this, card);
        }

        void Raycast(bool turnOn) override
        {
            if (auto* graphic = raycaster.Get())
                graphic->SetRaycastTarget(turnOn);
        }

    protected:
        C card{};

    private:
        int32_t m_Id = 0;
    };
} // namespace Scripts::UI::Prefabs
