/*
 * Draws one chest slot in its states: empty, newly dropped, locked, ready to unlock, unlocking and
 * ready to open. Each state method sets the animator flags, the visible parts, the sprites and the
 * chest effects, because the slot may come from a different state and keeps whatever is not
 * overwritten. SetFilledObject plays the arrival of a chest and hands over to OnLocked after a
 * delay. SetTimes and SetArenaText write the texts, asking the services given to Setup, which must
 * therefore run first; both cope with a missing service.
 */
#include "game/ChestSlots/ChestSlotPrefab.h"

#include "engine/text/NumberFormat.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Localization/Terms.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/ChestSlots/ZelvanChestSlotsService.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::ChestSlots
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    // Both services are stored before the base Setup, so that they are in place for whatever it
    // calls on this view. The one slots service fills two parameters of the base.
    void ChestSlotPrefab::Setup(int32_t index, IZelvanChestSlotsService* service,
                                Arena::IBattleProgressService* battleProgress)
    {
        *m_Service = service;
        *m_BattleProgress = battleProgress;
        MonoSlotPrefabBase::Setup(index, service, service);
    }

    // Compares with the object's own flag, not its visibility in the hierarchy, so a hidden parent
    // does not cause needless SetActive calls. A null object is ignored, which lets the callers
    // pass optional parts directly.
    void ChestSlotPrefab::Show(Engine::SceneObject* object, bool shown)
    {
        if (object != nullptr && object->ActiveSelf() != shown)
            object->SetActive(shown);
    }

    // Sets the flag whose name equals the argument and clears the other three, so two states
    // cannot be on together. Null clears all four, as SetFilledObject needs while the drop plays.
    // The names are compared by content, not by pointer.
    void ChestSlotPrefab::Animate(const char* on)
    {
        Engine::Animator* animator = SlotAnimator.Get();
        if (animator == nullptr)
            return;
        for (const char* state : {AnimEmpty, AnimLocked, AnimProcessing, AnimReadyOpen})
            animator->SetBool(state, on != nullptr && std::string_view(state) == on);
    }

    void ChestSlotPrefab::ShowChestEffects(bool unlocking, bool completed)
    {
        if (ZelvanChest* chest = ChestHolder.Get())
        {
            chest->AnimateUnlocking(unlocking);
            chest->AnimateCompleted(completed);
        }
    }

    // Background and button each need both an image and a set of sprites; a slot lacking either
    // keeps its current picture.
    void ChestSlotPrefab::SetGraphics(GraphicState state)
    {
        if (Engine::UI::Image* background = SlotBackground.Get(); background != nullptr && StateBasedSlotBackground)
            background->SetSprite(StateBasedSlotBackground->GetGraphic(state));
        if (Engine::UI::Image* button = ButtonImageToChange.Get(); button != nullptr && ButtonStateBased)
            button->SetSprite(ButtonStateBased->GetGraphic(state));
    }

    // A null material leaves the texts as they are, so a template whose material could not be
    // created still shows text.
    void ChestSlotPrefab::SetTextMaterial(const std::shared_ptr<Engine::Render::Material>& material)
    {
        if (!material)
            return;
        for (Engine::UI::Text* text : {Remainig.Get(), UnlockPriceTime.Get(), ButtonText.Get()})
            if (text != nullptr)
                text->SetMaterial(material);
    }

    // With no target given, the button keeps its previous target graphic.
    void ChestSlotPrefab::SetChestTarget(const Engine::ObjectRef<Engine::UI::Graphic>& target)
    {
        if (Engine::UI::Button* button = ChestButton.Get(); button != nullptr && target.Get() != nullptr)
            button->SetTargetGraphic(target.Get());
    }

    // Also serves SetFilledObject as a reset to a known look before the drop, so what is hidden
    // here has to be shown again by the later states.
    void ChestSlotPrefab::OnEmpty()
    {
        MonoSlotPrefabBase::OnEmpty();
        Animate(AnimEmpty);
        Show(UnlockPriceTime.Get() != nullptr ? UnlockPriceTime->Owner() : nullptr, false);
        Show(SpeedUpCurrency.Get() != nullptr ? SpeedUpCurrency->Owner() : nullptr, false);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, false);
        Show(Button.Get(), false);
        Show(UnlockButton.Get(), false);
        Show(SlotIcon.Get(), true);
        SetGraphics(GraphicState::Locked);
        SetTextMaterial(DarkTextMat);
        ShowChestEffects(false, false);
        Show(ChestArenaTextObject.Get(), false);
    }

    void ChestSlotPrefab::OnFill()
    {
        MonoSlotPrefabBase::OnFill();
        Show(SlotIcon.Get(), false);
        SetArenaText();
    }

    void ChestSlotPrefab::SetFilledObject(int32_t filledObject)
    {
        MonoSlotPrefabBase::SetFilledObject(filledObject);
        IZelvanChestSlotsService* service = *m_Service;
        // Without a reference the time and price texts keep their previous content.
        const Rewards::ZelvanRewardChestReference* chest =
            service != nullptr ? service->GetReference(filledObject) : nullptr;
        if (chest != nullptr)
        {
            // The scaled time is available on the concrete service only; another implementation
            // falls back to the chest's plain unlock time. OnLocked and ReadyForProcessing show
            // the remaining label without writing it, so the text set here is what they display.
            const auto* slots = dynamic_cast<const ZelvanChestSlotsService*>(service);
            SetTimes(slots != nullptr ? slots->ScaledUnlockTime(*chest) : chest->UnlockTime().TimeSpan());
        }
        if (ZelvanChest* holder = ChestHolder.Get())
            if (const auto* held = service != nullptr ? service->Get(filledObject) : nullptr)
                holder->Init(*held);
        // The drop of a chest that arrived, or that this view sees for the first time.
        OnEmpty();
        if (Engine::Animator* animator = SlotAnimator.Get())
        {
            // OnEmpty has just turned the empty flag on. It has to go off before the trigger, or
            // the animator would be told of an empty slot and a new chest together.
            animator->SetBool(AnimEmpty, false);
            animator->SetTrigger(AnimNewChest);
        }
        // No state flag is on during the drop; OnLocked sets the next one when the delay ends.
        Animate(nullptr);
        Show(SlotIcon.Get(), true);
        Drop(Engine::ObjectRef<ChestSlotPrefab>(this), DropWaitDelay).Forget();
    }

    // Reaches the view through the ObjectRef after the wait, since the slot may be destroyed
    // meanwhile; then nothing happens.
    Engine::Task<> ChestSlotPrefab::Drop(Engine::ObjectRef<ChestSlotPrefab> self, float delay)
    {
        Engine::Task<> wait = Utils::TaskHelper::DelayScaled(delay);
        co_await wait;
        if (ChestSlotPrefab* view = self.Get())
            view->OnLocked();
    }

    // Neither button is shown here, unlike in ReadyForProcessing, which has the same locked look
    // but offers the unlock button.
    void ChestSlotPrefab::OnLocked()
    {
        Animate(AnimLocked);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, true);
        Show(Button.Get(), false);
        Show(UnlockButton.Get(), false);
        SetGraphics(GraphicState::Locked);
        ShowChestEffects(false, false);
        SetChestTarget(TargetLockedChest);
        SetArenaText();
    }

    void ChestSlotPrefab::ReadyForProcessing()
    {
        Animate(AnimLocked);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, true);
        Show(Button.Get(), false);
        Show(UnlockButton.Get(), true);
        SetGraphics(GraphicState::Locked);
        SetTextMaterial(BrightTextMat);
        ShowChestEffects(false, false);
        SetChestTarget(TargetLockedChest);
        SetArenaText();
    }

    // The one state that shows the price and its currency beside the button text. SetTimes comes
    // at the end and refreshes both the countdown and the price, as the cost is asked for again on
    // each call.
    void ChestSlotPrefab::UpdateProcessing(const ProcessingTime& remainingProcessingTime)
    {
        Animate(AnimProcessing);
        if (Engine::UI::Text* text = ButtonText.Get())
            text->SetText(Terms::TextOrTerm("Button/Open_for"));
        Show(UnlockPriceTime.Get() != nullptr ? UnlockPriceTime->Owner() : nullptr, true);
        Show(SpeedUpCurrency.Get() != nullptr ? SpeedUpCurrency->Owner() : nullptr, true);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, true);
        Show(Button.Get(), true);
        Show(UnlockButton.Get(), false);
        SetGraphics(GraphicState::Unlocked);
        SetTextMaterial(BrightTextMat);
        ShowChestEffects(true, false);
        SetChestTarget(TargetUnlockingChest);
        SetArenaText();
        SetTimes(remainingProcessingTime.TimeRemaining);
    }

    // The countdown and price are hidden, so SetTimes is not called. The press target moves to the
    // open button's graphic, and the chest itself is marked open.
    void ChestSlotPrefab::ReadyForOpen()
    {
        Animate(AnimReadyOpen);
        if (Engine::UI::Text* text = ButtonText.Get())
            text->SetText(Terms::TextOrTerm("Button/Open!"));
        Show(UnlockPriceTime.Get() != nullptr ? UnlockPriceTime->Owner() : nullptr, false);
        Show(SpeedUpCurrency.Get() != nullptr ? SpeedUpCurrency->Owner() : nullptr, false);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, false);
        Show(Button.Get(), true);
        Show(UnlockButton.Get(), false);
        SetGraphics(GraphicState::Completed);
        SetTextMaterial(DarkTextMat);
        ShowChestEffects(false, true);
        if (ZelvanChest* chest = ChestHolder.Get())
            chest->MarkOpen();
        SetChestTarget(TargetUnlockedChest);
        SetArenaText();
    }

    void ChestSlotPrefab::SetTimes(Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* text = Remainig.Get())
            text->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                static_cast<float>(remaining.TotalSeconds())));
        // The countdown above needs no service; the price does, so without one the method stops
        // here.
        IZelvanChestSlotsService* service = *m_Service;
        if (service == nullptr)
            return;
        const Korvel::Framework::Currencies::CurrencyChange price = service->GetUnlockCost(Index());
        if (Engine::UI::Image* icon = SpeedUpCurrency.Get())
        {
            const auto* currency = price.Currency.Get();
            // A price without a currency, or a currency without an icon, clears the picture
            // instead of leaving an older one.
            const auto* sprite = currency != nullptr ? currency->Icon.Get() : nullptr;
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        // Costs below 1 read as free: 0 gives the "Button/Free" term, 12 gives "12".
        if (Engine::UI::Text* text = UnlockPriceTime.Get())
            text->SetText(price.Value < 1 ? Terms::TextOrTerm("Button/Free") : std::to_string(price.Value));
    }

    void ChestSlotPrefab::SetArenaText()
    {
        // The object is shown before the early returns below, because OnEmpty hides it and an
        // unchanged arena would otherwise leave it hidden.
        Show(ChestArenaTextObject.Get(), true);
        Arena::IBattleProgressService* progress = *m_BattleProgress;
        if (progress == nullptr)
            return;
        // Written only when the arena changes: formatting every frame would be wasted.
        const int32_t arena = progress->MaxArenaReached();
        if (*m_ArenaWritten == arena)
            return;
        *m_ArenaWritten = arena;
        if (Engine::UI::Text* text = ChestArenaText.Get())
            text->SetText(Engine::Text::Format(Terms::TextOrTerm(ChestArenaDescription), {arena}));
    }
} // namespace Scripts::Runtime::ChestSlots
