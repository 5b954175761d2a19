/*
 * Shows a player's hero as an avatar with a caption and a detail panel that folds by scaling its
 * height. SetHero stores the hero and folds the panel; ShowDetail later fills the panel from that
 * stored hero and unfolds it. Both directions go through FoldTo, which keeps a single running
 * tween in m_Fold.
 */
#include "game/UI/HeroAvatarHeader.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/tween/Shortcuts.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"

namespace Scripts::UI
{
    void HeroAvatarHeader::SetHero(const External_Assets::HexCombat::Scripts::Core::IPlayerSetup* playerSetup)
    {
        // A missing setup, player or hero ends as a null m_Hero, and a missing setup also gives
        // player number -1.
        const auto player = playerSetup != nullptr ? playerSetup->Player() : nullptr;
        m_Hero = player != nullptr ? player->PlayerHero() : nullptr;
        m_PlayerNumber = playerSetup != nullptr ? playerSetup->PlayerNumber() : -1;
        if (Engine::UI::Image* avatar = Avatar.Get())
        {
            const auto* hero = m_Hero != nullptr ? m_Hero->Hero() : nullptr;
            const Engine::SpriteAsset* picture = hero != nullptr ? hero->Avatar.Get() : nullptr;
            avatar->SetSprite(picture != nullptr ? picture->Sprite() : nullptr);
            // The avatar object is hidden without a sprite, so no blank image stays on screen.
            avatar->Owner()->SetActive(picture != nullptr && picture->Sprite() != nullptr);
        }
        HideDetail(FoldTime);
    }

    void HeroAvatarHeader::SetSideName(const std::string& name)
    {
        Engine::UI::Text* caption = Caption.Get();
        if (caption == nullptr)
            return;
        // The designed caption is stored once, before the first overwrite. Without this check a
        // second call would store a side name, and an empty name could no longer bring the
        // designed text back.
        if (!m_DesignedCaption)
            m_DesignedCaption = caption->GetText();
        caption->SetText(name.empty() ? *m_DesignedCaption : name);
    }

    void HeroAvatarHeader::FoldTo(float height, float time)
    {
        HeroInfoPanel* info = HeroInfo.Get();
        if (info == nullptr)
            return;
        // A fold still running is stopped first, or two tweens would drive the same scale. The new
        // one starts from the current height, so a panel at 0.4 continues from 0.4.
        if (m_Fold->IsActive())
            m_Fold->Kill();
        Engine::Transform* transform = info->Owner()->GetTransform();
        Engine::Vector3 scale = transform->LocalScale();
        scale.y = height;
        *m_Fold = Engine::Tweening::ScaleTo(transform, scale, time);
    }

    void HeroAvatarHeader::HideDetail(float time)
    {
        FoldTo(0, time);
    }

    void HeroAvatarHeader::ShowDetail()
    {
        if (m_Hero == nullptr || m_Hero->Id().empty())
            return;
        if (HeroInfoPanel* info = HeroInfo.Get())
            info->SetHero(m_Hero);
        FoldTo(1, FoldTime);
    }
} // namespace Scripts::UI
