/*
 * Draws cards the player does not own yet: the lock overlay with its unlock hint, and the name,
 * icon and rarity of a unit or spell. SetLocked handles the lock part for each kind of card. The
 * two SetCard methods pick out their own kind of data, keep it in a member and pass name and
 * sprite to the shared ShowFace. Data of another kind leads to an empty name and a hidden icon.
 */
#include "game/CardScreens/LockedCardPrefab.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void LockedCardPrefab::SetLocked(bool locked, int32_t unlockRank, bool unlockInCompetitions, bool unlockInShop)
    {
        if (Engine::SceneObject* overlay = LockedOverlay.Get())
            overlay->SetActive(locked);
        // An unlocked card leaves the caption and text untouched, since only the overlay is
        // switched for it.
        if (!locked)
            return;
        const bool ranked = unlockRank != NoRank;
        if (Engine::SceneObject* caption = ArenaText.Get())
            caption->SetActive(ranked);
        Engine::UI::Text* text = UnlockRank.Get();
        if (text == nullptr)
            return;
        // One hint is shown, and the first match wins: rank, then shop, then competitions, then
        // campaign. A card with NoRank and both flags set shows the shop text.
        if (ranked)
            text->SetText(std::to_string(unlockRank));
        else if (unlockInShop)
            text->SetText(UnlocksInShopTerm.GetTranslation());
        else if (unlockInCompetitions)
            text->SetText(UnlocksInCompetitionTerm.GetTranslation());
        else
            text->SetText(UnlockInCampaingTerm.GetTranslation());
    }

    void LockedPictureCardPrefab::ShowFace(const std::string& name, std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (auto* caption = Caption.Get())
            caption->SetText(name);
        if (auto* icon = Icon.Get())
        {
            // The null test must come before the next line, which moves the sprite away and leaves
            // the pointer empty.
            icon->Owner()->SetActive(sprite != nullptr);
            icon->SetSprite(std::move(sprite));
        }
    }

    void LockedUnitCardPrefab::SetCard(const Scripts::Cards::UnOwnedZelvanCard& card)
    {
        const auto* unit = dynamic_cast<const Scripts::Cards::UnOwnedZelvanUnitCard*>(&card);
        m_CardReference = unit != nullptr ? unit->CardReference : std::nullopt;
        ShowFace(m_CardReference ? m_CardReference->Label() : std::string(),
                 m_CardReference ? m_CardReference->Icon() : nullptr);
        // The reference's payload names the rarity without loading the card.
        if (auto* rarity = RarityComponents.Get(); rarity != nullptr && m_CardReference)
            rarity->SetCardRarity(m_CardReference->RarityName(), m_CardReference->RarityLabel(),
                                  m_CardReference->RarityColor(), m_CardReference->Rarity());
    }

    void LockedSpellCardPrefab::SetCard(const Scripts::Cards::UnOwnedZelvanCard& card)
    {
        // The cast shares ownership of the card. It yields null for an empty pointer or another
        // card type, and the rarity display is then left unchanged.
        m_SpellCard = std::dynamic_pointer_cast<Scripts::Cards::Spells::SpellCard>(card.Card);
        ShowFace(m_SpellCard != nullptr ? m_SpellCard->DisplayName() : std::string(),
                 m_SpellCard != nullptr ? m_SpellCard->Icon() : nullptr);
        if (auto* rarity = RarityComponents.Get(); rarity != nullptr && m_SpellCard != nullptr)
            rarity->SetCardRarity(m_SpellCard->Rarity());
    }
} // namespace Scripts::Runtime::CardScreens
