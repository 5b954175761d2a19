/*
 * Shows one side of a battle in a header: portrait, header line, side name and a detail panel that
 * folds by scaling its height. Both SetHero overloads go through Show, which stores the hero and
 * sets the portrait, and then fold the detail away. ShowDetail later reads the stored hero to fill
 * the panel and unfold it.
 */
#include "game/UI/HeroAvatarHeader.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/tween/Shortcuts.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"

namespace Scripts::UI
{
    void HeroAvatarHeader::SetHero(const External_Assets::HexCombat::Scripts::Core::IPlayerSetup* playerSetup)
    {
        const auto player = playerSetup != nullptr ? playerSetup->Player() : nullptr;
        Show(player != nullptr ? player->PlayerHero() : nullptr,
             playerSetup != nullptr ? playerSetup->PlayerNumber() : -1);
        // A side without a hero's portrait (a map's guards) is pictured by the creature leading its
        // army rather than by an empty box.
        Engine::UI::Image* avatar = Avatar.Get();
        // Show has just set the avatar's active state, so an inactive avatar here means that no
        // portrait was found. The check depends on that order.
        if (avatar != nullptr && playerSetup != nullptr && !avatar->Owner()->ActiveSelf())
            for (const auto& stack : playerSetup->GetArmy())
            {
                const auto unitTemplate = stack != nullptr ? stack->UnitTemplate() : nullptr;
                std::shared_ptr<Engine::Render::Sprite> picture = unitTemplate ? unitTemplate->Icon() : nullptr;
                // Empty stacks and units without an icon are passed over; the first picture found
                // is used.
                if (picture == nullptr)
                    continue;
                avatar->SetSprite(std::move(picture));
                avatar->Owner()->SetActive(true);
                break;
            }
        HideDetail(FoldTime);
    }

    void HeroAvatarHeader::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber)
    {
        Show(hero, playerNumber);
        HideDetail(0);
    }

    void HeroAvatarHeader::Show(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber)
    {
        m_Hero = hero;
        m_PlayerNumber = playerNumber;
        if (auto* header = Header.Get())
            header->SetHero(m_Hero, playerNumber);
        if (Engine::UI::Image* avatar = Avatar.Get())
        {
            const auto* definition = m_Hero != nullptr ? m_Hero->Hero() : nullptr;
            const Engine::SpriteAsset* picture = definition != nullptr ? definition->Avatar.Get() : nullptr;
            avatar->SetSprite(picture != nullptr ? picture->Sprite() : nullptr);
            // An asset that has no sprite hides the avatar just as a missing asset does. SetHero
            // relies on this state to decide on the army picture.
            avatar->Owner()->SetActive(picture != nullptr && picture->Sprite() != nullptr);
        }
    }

    void HeroAvatarHeader::SetSideName(const std::string& name)
    {
        Engine::UI::Text* caption = Caption.Get();
        if (caption == nullptr)
            return;
        // The designed text is saved once, before the first overwrite, so an empty name can bring
        // it back. If the caption starts as "Side", setting "North" and then "" shows "Side"
        // again.
        if (!m_DesignedCaption)
            m_DesignedCaption = caption->GetText();
        caption->SetText(name.empty() ? *m_DesignedCaption : name);
    }

    void HeroAvatarHeader::FoldTo(float height, float time)
    {
        HeroInfoPanel* info = HeroInfo.Get();
        if (info == nullptr)
            return;
        // A fold still running would go on changing the same scale, so it is stopped first. The
        // new one starts from the current scale and leaves x and z alone.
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
        const auto* definition = m_Hero != nullptr ? m_Hero->Hero() : nullptr;
        // A definition with id 0 is treated like no hero, and the panel stays folded.
        if (definition == nullptr || definition->Id() == 0)
            return;
        // The panel is filled before it unfolds, so it does not open with the previous hero's
        // values.
        if (HeroInfoPanel* info = HeroInfo.Get())
            info->SetHero(m_Hero);
        FoldTo(1, FoldTime);
    }
} // namespace Scripts::UI
