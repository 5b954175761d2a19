/*
 * Fills the views of cards the player does not have yet. SetLocked switches the lock overlay and
 * picks one unlock hint, while the two SetCard methods narrow a general card to a unit or a spell,
 * keep the result and draw caption and icon from it. Each designer reference is tested before use,
 * so a prefab may leave one out.
 */
#include "game/CardScreens/LockedCardPrefab.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void LockedCardPrefab::SetLocked(bool locked, int32_t unlockRank, bool unlockInCompetitions, bool unlockInShop)
    {
        if (Engine::SceneObject* overlay = LockedOverlay.Get())
            overlay->SetActive(locked);
        // An unlocked card keeps its old hint text; only the overlay is switched off.
        if (!locked)
            return;
        const bool ranked = unlockRank != NoRank;
        if (Engine::SceneObject* caption = ArenaText.Get())
            caption->SetActive(ranked);
        Engine::UI::Text* text = UnlockRank.Get();
        if (text == nullptr)
            return;
        // The first match wins: rank 7 with unlockInShop also set shows "7", and the shop term
        // appears only when unlockRank equals NoRank.
        if (ranked)
            text->SetText(std::to_string(unlockRank));
        else if (unlockInShop)
            text->SetText(UnlocksInShopTerm.GetTranslation());
        else if (unlockInCompetitions)
            text->SetText(UnlocksInCompetitionTerm.GetTranslation());
        else
            text->SetText(UnlockInCampaingTerm.GetTranslation());
    }

    void LockedUnitCardPrefab::SetCard(const Scripts::Cards::UnOwnedZelvanCard& card)
    {
        const auto* unit = dynamic_cast<const Scripts::Cards::UnOwnedZelvanUnitCard*>(&card);
        // A card that is not a unit clears the reference, so nothing of the previous card stays on
        // a reused view.
        m_CardReference = unit != nullptr ? unit->CardReference : std::nullopt;
        if (auto* caption = Caption.Get())
            caption->SetText(m_CardReference ? m_CardReference->Label() : std::string());
        if (auto* icon = Icon.Get())
        {
            auto sprite = m_CardReference ? m_CardReference->Icon() : nullptr;
            icon->Owner()->SetActive(sprite != nullptr);
            icon->SetSprite(std::move(sprite));
        }
    }

    void LockedSpellCardPrefab::SetCard(const Scripts::Cards::UnOwnedZelvanCard& card)
    {
        m_SpellCard = std::dynamic_pointer_cast<Scripts::Cards::Spells::SpellCard>(card.Card);
        if (auto* caption = Caption.Get())
            caption->SetText(m_SpellCard != nullptr ? m_SpellCard->DisplayName() : std::string());
        if (auto* icon = Icon.Get())
        {
            auto sprite = m_SpellCard != nullptr ? m_SpellCard->Icon() : nullptr;
            icon->Owner()->SetActive(sprite != nullptr);
            // The sprite is moved last because the line above still tests it.
            icon->SetSprite(std::move(sprite));
        }
    }
} // namespace Scripts::Runtime::CardScreens
