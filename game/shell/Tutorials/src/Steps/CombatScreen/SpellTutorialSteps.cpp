/*
 * Two steps that guide the player through casting: one points at the spell book button, the other
 * at an attack spell the hero can pay for. Both suppress the battle's action on start, then do
 * their setup inside ReleasingOnFailure, where a missing battle, button or spell throws. The spell
 * step remembers the chosen slot between start and tap. A tap on the overlay is replayed on the
 * real control before the step completes.
 */
#include "game/Tutorials/Steps/CombatScreen/SpellTutorialSteps.h"

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Extensions/MonoExtensions.h"
#include "framework/TutorialManager/ImageMask.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"
#include "game/UI/CombatScreen/SpellBookButton.h"

#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    using ::Scripts::UI::CombatScreen::SpellSlot;

    namespace
    {
        // Yields null both for a null component and for one whose transform is not a LayoutRect,
        // so callers need one check for the two cases.
        Engine::UI::LayoutRect* RectOf(const Engine::Component* component)
        {
            return component != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(component->Owner()->GetTransform())
                                        : nullptr;
        }
    } // namespace

    void SpellbookClickTutorialStep::OnStart()
    {
        CombatView* screen = triggerScreen;
        Detail::SetSuppressed(screen, true);
        // Suppression is already on when this body runs, so its checks throw from within
        // ReleasingOnFailure and not ahead of it.
        Detail::ReleasingOnFailure(
            screen,
            [this, screen]
            {
                if (Detail::BattleOf(screen) == nullptr)
                    throw std::logic_error("SpellbookClickTutorialStep: no battle runs on the combat screen");
                Engine::UI::LayoutRect* button = RectOf(screen->SpellBookButton.Get());
                if (button == nullptr)
                    throw std::logic_error("SpellbookClickTutorialStep: the combat screen has no spell book button");
                // The tutorial's background alpha is applied before the target is set, and skipped
                // when the overlay or the tutorial is absent.
                if (auto* overlay = m_TutorialOverlay.Get(); overlay != nullptr && m_Tutorial)
                    overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
                CombatStep::SetTarget(button);
                SetHint(button, std::string(), true);
            });
    }

    // The overlay took the tap, so it is passed on to the button's owner. If the screen or button
    // has gone by then, the step still completes and the tutorial does not hang on it.
    void SpellbookClickTutorialStep::OnTargetClick(Engine::Vector3 clickPosition)
    {
        (void)clickPosition;
        CombatView* screen = triggerScreen;
        if (Tutorials::Detail::IsLive(screen))
            if (auto* button = screen->SpellBookButton.Get())
                ClickOn(button->Owner());
        Complete();
    }

    // The heroes service is fetched once the base step has been initialized. It serves CurrentMana
    // as a fallback and may be null.
    void SpellSelectTutorialClick::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        CombatStep::Initialize(context);
        m_Heroes = Tutorials::Detail::ServiceOf<Player::IPlayerHeroes>(context);
    }

    // The hero of player number 0 in the running battle comes first, since that is the mana the
    // fight is using. If the battle gives no such hero, the one from m_Heroes is asked. With
    // neither, the result is 0, which leaves only spells that cost nothing.
    int SpellSelectTutorialClick::CurrentMana(CombatView& screen) const
    {
        HexCore::BattleContext* battle = Detail::BattleOf(&screen);
        if (battle != nullptr)
            for (const auto& player : battle->Players)
                if (player != nullptr && player->PlayerNumber() == 0)
                    if (const HexCore::IPlayerHero* hero = player->PlayerHero())
                        return hero->CurrentMana();
        const auto* hero = m_Heroes != nullptr ? m_Heroes->PlayerHero() : nullptr;
        return hero != nullptr ? hero->CurrentMana() : 0;
    }

    // Takes the first match in slot order, not the cheapest or the strongest. With 5 mana and
    // attack spells costing 8, 4 and 3 in that order, the slot costing 4 is chosen. Empty slots
    // and spells that are not an AttackSpell are passed over, and a cost equal to the mana is
    // accepted.
    SpellSlot* SpellSelectTutorialClick::SelectSpell(CombatView& screen) const
    {
        const auto* book = screen.SpellBookBookPanel.Get();
        if (book == nullptr)
            return nullptr;
        const int mana = CurrentMana(screen);
        for (const auto& held : book->m_SpellSlots)
        {
            SpellSlot* slot = held.Get();
            const auto* spell = slot != nullptr ? slot->Spell().get() : nullptr;
            if (spell != nullptr && dynamic_cast<const Spells::AttackSpell*>(spell->Spell.get()) != nullptr &&
                spell->ManaCost() <= mana)
                return slot;
        }
        return nullptr;
    }

    void SpellSelectTutorialClick::OnStart()
    {
        CombatView* screen = triggerScreen;
        Detail::SetSuppressed(screen, true);
        Detail::ReleasingOnFailure(
            screen,
            [this, screen]
            {
                if (Detail::BattleOf(screen) == nullptr)
                    throw std::logic_error("SpellSelectTutorialClick: no battle runs on the combat screen");
                SpellSlot* slot = SelectSpell(*screen);
                if (slot == nullptr)
                    throw std::logic_error(
                        "SpellSelectTutorialClick: the hero can pay for no attack spell in the book");
                // Kept so that OnTargetClick presses the very slot that was highlighted, without
                // running the selection again.
                m_Target = slot;
                if (auto* overlay = m_TutorialOverlay.Get())
                {
                    overlay->SetTarget(RectOf(slot), Engine::Vector3{0, 0, 0});
                    // No single sprite shapes the hole here; the list of image masks built below
                    // does.
                    overlay->SetMask(nullptr);
                    // The slot's own graphics cut the hole, each where it lies in the slot.
                    std::vector<Korvel::Framework::TutorialManager::ImageMask> masks;
                    std::vector<Engine::UI::LayoutRect*> shapes;
                    for (const auto& material : slot->DesaturateOnUnactive)
                    {
                        const auto* dimmable = material.Get();
                        // An entry without an Image on its owner adds nothing to either list, so
                        // masks and shapes keep the same length and order.
                        auto* image =
                            dimmable != nullptr ? dimmable->Owner()->GetComponent<Engine::UI::Image>() : nullptr;
                        if (image == nullptr)
                            continue;
                        masks.push_back({image, nullptr, std::nullopt});
                        shapes.push_back(RectOf(image));
                    }
                    // The masks must be set up before Masking() is read, because the loop below
                    // places what the overlay holds after this call.
                    overlay->SetupMasking(masks);
                    const auto& made = overlay->Masking();
                    // Index i pairs a mask with the graphic it was made from. The loop stops at
                    // the shorter list, so a mask count that differs from the shapes cannot read
                    // past the end.
                    for (size_t i = 0; i < made.size() && i < shapes.size(); ++i)
                    {
                        Engine::UI::LayoutRect* shape = shapes[i];
                        // The third graphic sits in a holder that gives it its place.
                        if (i == 2 && shape != nullptr)
                            shape = dynamic_cast<Engine::UI::LayoutRect*>(shape->Parent());
                        if (made[i].Get() != nullptr && shape != nullptr)
                            Korvel::Framework::Core::Extensions::MonoExtensions::CopyFrom(RectOf(made[i].Get()), shape);
                    }
                }
                // The hint is attached to the slot even when there is no overlay, as this sits
                // outside the overlay block.
                SetHint(slot->Owner()->GetTransform(), std::string(), false);
            });
    }

    void SpellSelectTutorialClick::OnTargetClick(Engine::Vector3 clickPosition)
    {
        (void)clickPosition;
        // Suppression is lifted before the press is forwarded, so the slot's handler runs with the
        // battle's action already released.
        Detail::SetSuppressed(triggerScreen, false);
        // The slot may have been destroyed since the start. In that case no press is sent, but the
        // step completes all the same.
        if (SpellSlot* slot = m_Target.Get())
        {
            // The card passes the press on to the slot's button, as a tap on it does.
            Engine::SceneObject* card =
                slot->CardDetails.Get() != nullptr ? slot->CardDetails.Get()->Owner() : slot->Owner();
            ClickOn(Engine::Input::EventSystem::GetEventHandler<Engine::Input::ISubmit>(card));
        }
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
