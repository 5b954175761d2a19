/*
 * Fills one portrait of the turn order from the unit assigned to it and grows or shrinks it as the
 * unit's turn comes and goes. Unit has to be set before Refresh, which otherwise returns at once;
 * calling it again brings the portrait up to date. Widgets are optional and are passed over when
 * not assigned. The activation tween and the type icon loader are kept between calls, so
 * SetAsInactive can stop the one and OnDestroy can release the other.
 */
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitType.h"
#include "game/Utils/IntExtensions.h"

namespace Scripts::UI::CombatScreen
{
    std::string UnitTurnOrderSlot::UnitLevelText(const IUnit* unit)
    {
        // A unit of another kind, or null, fails the cast and gets an empty text.
        const auto* battleUnit = dynamic_cast<const Scripts::Runtime::Units::Unit*>(unit);
        return battleUnit != nullptr ? battleUnit->View.LevelText : std::string();
    }

    void UnitTurnOrderSlot::Refresh()
    {
        if (Unit == nullptr)
            return;
        const auto unitTemplate = Unit->Template();
        if (auto* icon = Icon.Get())
        {
            std::shared_ptr<Engine::Render::Sprite> picture = unitTemplate ? unitTemplate->Icon() : nullptr;
            // The other sides' icons face the other way.
            float facing = Unit->PlayerNumber() != 0 ? -1.0f : 1.0f;
            // A unit without an icon is pictured as it looks on the grid, unturned like there.
            if (picture == nullptr && Unit->MonoObject() != nullptr)
                if (const auto* drawn =
                        Unit->MonoObject()->Owner()->GetComponentInChildren<Engine::Render::SpriteRenderer>(true))
                {
                    picture = drawn->GetSprite();
                    facing = 1.0f;
                }
            icon->SetSprite(picture);
            icon->Owner()->GetTransform()->SetLocalScale({facing, 1.0f, 1.0f});
        }
        // A unit without a stack is shown with a count of 0.
        if (auto* label = Label.Get())
            label->SetText(Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat(
                Unit->Stack() != nullptr ? Unit->Stack()->Count() : 0));
        if (auto* level = Level.Get())
            level->SetText(UnitLevelText(Unit));
        if (PlayerColors)
        {
            const Engine::Color color = PlayerColors->GetColor(Unit->PlayerNumber());
            if (auto* border = Border.Get())
                border->SetColor(color);
            if (auto* health = HealthBar.Get())
                health->SetColor(color);
        }
        if (auto* buffs = UnitBuffs.Get(); buffs != nullptr && Unit->BuffsCollection() != nullptr)
            buffs->Create(*Unit->BuffsCollection());
        if (auto* typeImage = UnitType.Get(); typeImage != nullptr && Unit->UnitType() != nullptr)
        {
            // The loader is made on first use and reused by later refreshes, so there is one
            // object for OnDestroy to release.
            auto& typeIcon = *m_TypeIcon;
            if (!typeIcon)
                typeIcon = std::make_shared<Scripts::Runtime::Screens::AddressableImage>(typeImage);
            // The result is not awaited, so Refresh may return before the icon is there.
            typeIcon->Set(Unit->UnitType()->IconReference).Forget();
        }
    }

    void UnitTurnOrderSlot::SetAsActive()
    {
        *m_Activation = Engine::Tweening::ScaleTo(Owner()->GetTransform(),
                                                  {ActiveScaleAmmount, ActiveScaleAmmount, 1.0f}, ActiveScaleDuration)
                            .Ease(ActiveScaleEase);
        if (auto* hilight = Hilight.Get())
            hilight->SetActive(true);
    }

    void UnitTurnOrderSlot::SetAsInactive()
    {
        // A growing tween that is still running would work against the shrinking one, so it is
        // killed first. The way back takes half the time: 0.4 seconds up means 0.2 down.
        if (m_Activation->IsActive())
            m_Activation->Kill();
        Engine::Tweening::ScaleTo(Owner()->GetTransform(), {1.0f, 1.0f, 1.0f}, ActiveScaleDuration / 2);
        if (auto* hilight = Hilight.Get())
            hilight->SetActive(false);
    }

    void UnitTurnOrderSlot::OnDestroy()
    {
        // The loader is null if no refresh ever found both a type image and a unit type.
        if (*m_TypeIcon)
            (*m_TypeIcon)->Release();
    }
} // namespace Scripts::UI::CombatScreen
