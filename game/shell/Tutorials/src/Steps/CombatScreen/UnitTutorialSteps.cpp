/*
 * Steps that highlight a unit on the battlefield and wait for a tap on it. UnitBasedStep
 * suppresses the battle's action, asks GetTarget for a unit, frames its graphic on the overlay and
 * adds a hint that names it. HighlightStackTutorialStep has a plainer SetTarget, while
 * HightlighPossibleTargetStep picks an opposing unit and passes the tap on to it. A tap lifts the
 * suppression before the step completes.
 */
#include "game/Tutorials/Steps/CombatScreen/UnitTutorialSteps.h"

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "framework/TutorialManager/ImageMask.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Units/EffectsUnit.h"

#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    // The graphic root is preferred, and the owner of the unit's MonoObject stands in when there
    // is no root. Null means the unit has nothing in the scene to frame, which OnStart treats as
    // an error.
    Engine::SceneObject* UnitBasedStep::GraphicOf(const HexCore::IUnit& unit)
    {
        if (const Engine::Transform* root = unit.UnitGraphicRoot())
            return root->Owner();
        const Engine::Component* mono = unit.MonoObject();
        return mono != nullptr ? mono->Owner() : nullptr;
    }

    void UnitBasedStep::OnStart()
    {
        CombatView* screen = triggerScreen;
        Detail::SetSuppressed(screen, true);
        Detail::ReleasingOnFailure(screen,
                                   [this, screen]
                                   {
                                       HexCore::BattleContext* battle = Detail::BattleOf(screen);
                                       if (battle == nullptr)
                                           throw std::logic_error("UnitBasedStep: no battle runs on the combat screen");
                                       HexCore::IUnit* unit = GetTarget(*battle);
                                       // Checked before the overlay is touched, so a battle
                                       // without a suitable unit fails here and does not leave a
                                       // half-built highlight.
                                       if (unit == nullptr || GraphicOf(*unit) == nullptr)
                                           throw std::logic_error("UnitBasedStep: no unit to frame");
                                       if (auto* overlay = m_TutorialOverlay.Get(); overlay != nullptr && m_Tutorial)
                                           overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
                                       SetTarget(*unit);
                                       SetDescription(*unit);
                                   });
    }

    // Frames the visible sprites of the unit and uses its first sprite as the shape of the hole.
    // The target is set before the click guide is shown, because ShowClickGuide reads the target
    // rect back from the overlay.
    void UnitBasedStep::SetTarget(HexCore::IUnit& unit)
    {
        auto* overlay = m_TutorialOverlay.Get();
        Engine::SceneObject* graphic = GraphicOf(unit);
        if (overlay == nullptr || graphic == nullptr)
            return;
        overlay->SetTarget(Detail::WorldFrame(*overlay, *graphic));
        overlay->SetMask(Detail::FirstSprite(*graphic));
        // The tiles under the unit join the hole, in the designers' shape when they gave one.
        const Engine::Component* mono = unit.MonoObject();
        const auto* effects = mono != nullptr ? mono->Owner()->GetComponent<Units::EffectsUnit>() : nullptr;
        if (effects != nullptr)
        {
            // OwerideMask is optional. Without it the tile masks carry a null sprite.
            const Engine::SpriteAsset* mask = Definition.OwerideMask.Get();
            std::vector<Korvel::Framework::TutorialManager::ImageMask> masks;
            for (const auto& tile : effects->UnitTile)
                if (tile.Get() != nullptr)
                    masks.push_back({tile, mask != nullptr ? mask->Sprite() : nullptr, std::nullopt});
            // A unit whose tiles are all null keeps the plain sprite mask, as SetupMasking is not
            // called with an empty list.
            if (!masks.empty())
                overlay->SetupMasking(masks);
        }
        // The guide appears when m_CompleteOnClick is off; with it on, the highlight stands alone.
        if (!m_CompleteOnClick)
            Detail::ShowClickGuide(*overlay, Definition.FollowingObjectOffset);
    }

    // The hint text is a format string whose one argument is the unit's label. A unit without a
    // template fills in an empty string, so the hint still appears.
    std::string UnitBasedStep::GetDescription(HexCore::IUnit& unit)
    {
        const auto unitTemplate = unit.Template();
        return Engine::Text::Format(HintText(), {unitTemplate != nullptr ? unitTemplate->Label() : std::string()});
    }

    void UnitBasedStep::SetDescription(HexCore::IUnit& unit)
    {
        // Without a hint of its own the step shows none, so there is nothing to name the unit in.
        if (!Definition.Description.has_value())
            return;
        Engine::SceneObject* graphic = GraphicOf(unit);
        SetHint(graphic != nullptr ? graphic->GetTransform() : nullptr, GetDescription(unit), true);
    }

    void UnitBasedStep::OnTargetClick(Engine::Vector3 clickPosition)
    {
        (void)clickPosition;
        Detail::SetSuppressed(triggerScreen, false);
        Complete();
    }

    // Uses the same frame and mask as UnitBasedStep::SetTarget but adds neither the tiles under
    // the unit nor a click guide.
    void HighlightStackTutorialStep::SetTarget(HexCore::IUnit& unit)
    {
        auto* overlay = m_TutorialOverlay.Get();
        Engine::SceneObject* graphic = GraphicOf(unit);
        if (overlay == nullptr || graphic == nullptr)
            return;
        overlay->SetTarget(Detail::WorldFrame(*overlay, *graphic));
        overlay->SetMask(Detail::FirstSprite(*graphic));
    }

    // Player number 0 is the side the tutorial plays for, so the first unit in list order with
    // another number is taken. For units numbered 0, 0, 1, 2 that is the third. Null entries are
    // skipped, and a missing list or no opponent gives null.
    HexCore::IUnit* HightlighPossibleTargetStep::GetTarget(HexCore::BattleContext& battle)
    {
        if (battle.Units == nullptr)
            return nullptr;
        for (HexCore::IUnit* unit : *battle.Units)
            if (unit != nullptr && unit->PlayerNumber() != 0)
                return unit;
        return nullptr;
    }

    void HightlighPossibleTargetStep::OnTargetClick(Engine::Vector3 clickPosition)
    {
        (void)clickPosition;
        // The target is looked up again at the tap, so no unit pointer has to outlive the wait.
        // The unit found can differ from the framed one if the list has changed since.
        CombatView* screen = triggerScreen;
        Detail::SetSuppressed(screen, false);
        if (HexCore::BattleContext* battle = Detail::BattleOf(screen))
            if (HexCore::IUnit* unit = GetTarget(*battle))
                unit->UnitClicked().Invoke(unit);
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
