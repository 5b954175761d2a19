#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/CardWidgets/RarityBasedComponents.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnOwnedZelvanCard.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::CardScreens
{
    // A card the player does not own yet: the arena rank that unlocks it, or where else it is
    // found.
    class LockedCardPrefab : public Engine::Component, public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // No arena rank unlocks the card.
        static constexpr int32_t NoRank = INT_MAX;

        Engine::ObjectRef<Engine::SceneObject> LockedOverlay;
        Engine::ObjectRef<Engine::UI::Text> UnlockRank;
        // Optional: the caption that goes with a rank number.
        Engine::ObjectRef<Engine::SceneObject> ArenaText;
        Korvel::Framework::Localization::LocalizedTermId UnlockInCampaingTerm{"Info/Unlock_in_campaign",
                                                                              "Found in the campaign"};
        Korvel::Framework::Localization::LocalizedTermId UnlocksInCompetitionTerm{"Info/Unlock_in_competitions",
                                                                                  "Won in competitions"};
        Korvel::Framework::Localization::LocalizedTermId UnlocksInShopTerm{"Info/Unlock_in_shop", "Sold in the shop"};

        // (view, the card's id).
        Engine::Event<LockedCardPrefab*, int32_t> OnClick;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

        virtual void SetCard(const Scripts::Cards::UnOwnedZelvanCard& card) = 0;
        void SetLocked(bool locked, int32_t unlockRank, bool unlockInCompetitions, bool unlockInShop);
        // Bound to the view's button.
        void Click() { OnClick.Invoke(this, m_Id); }

    protected:
        LockedCardPrefab() = default;
        LockedCardPrefab(const LockedCardPrefab&) = default;

    private:
        int32_t m_Id = 0;
    };

    // A card not owned yet shown by its name and picture.
    class LockedPictureCardPrefab : public LockedCardPrefab
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        // Optional: the card's rarity, as its frame.
        Engine::ObjectRef<Scripts::Runtime::Screens::RarityBasedComponents> RarityComponents;

    protected:
        LockedPictureCardPrefab() = default;
        LockedPictureCardPrefab(const LockedPictureCardPrefab&) = default;

        // The picture shows only when there is one.
        void ShowFace(const std::string& name, std::shared_ptr<Engine::Render::Sprite> sprite);
    };

    // A unit card not owned yet, shown from its reference without loading the card.
    class LockedUnitCardPrefab : public Engine::Behaviour<LockedUnitCardPrefab, LockedPictureCardPrefab>
    {
    public:
        // Only a unit record has a reference to show.
        void SetCard(const Scripts::Cards::UnOwnedZelvanCard& card) override;
        const std::optional<Scripts::Cards::UnitCardReference>& CardReference() const { return m_CardReference; }

    private:
        std::optional<Scripts::Cards::UnitCardReference> m_CardReference;
    };

    // A spell card not owned yet: its name and picture; the card info popup shows its definition.
    class LockedSpellCardPrefab : public Engine::Behaviour<LockedSpellCardPrefab, LockedPictureCardPrefab>
    {
    public:
        void SetCard(const Scripts::Cards::UnOwnedZelvanCard& card) override;
        // None for a record of another kind of card.
        const std::shared_ptr<Scripts::Cards::Spells::SpellCard>& SpellCard() const { return m_SpellCard; }

    private:
        std::shared_ptr<Scripts::Cards::Spells::SpellCard> m_SpellCard;
    };
} // namespace Scripts::Runtime::CardScreens
