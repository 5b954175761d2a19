/*
 * Plays full-screen fades for arena battles and a colour flash for spells. Awake publishes the
 * component through a single static reference and gives ScreenFlash a callback that looks the
 * instance up again on each call. A battle fade switches an animator's object on, waits for its
 * configured time and switches it off; for a battle that is not an arena it finishes at once.
 * DoFade instead tweens the colour of one material up and back. ResetStatics empties the reference
 * and clears ScreenFlash as well, since both outlive a single component.
 */
#include "game/UI/ScreenEffect.h"

#include "game/Combat/BattleSourceData.h"
#include "game/Spells/ScreenFlash.h"
#include "game/Utils/TaskHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Scripts::UI
{
    namespace
    {
        Engine::ObjectRef<ScreenEffect>& InstanceRef()
        {
            // Built on first use, so it does not depend on the order in which the statics of
            // different files are constructed.
            static Engine::ObjectRef<ScreenEffect> instance;
            return instance;
        }

        bool IsArena(const IScreenEffects::Source& source)
        {
            // A null source gives false too, because dynamic_cast of a null pointer yields null.
            return dynamic_cast<const External_Assets::HexCombat::Scripts::Core::ArenaSourceData*>(source.get()) !=
                   nullptr;
        }

        // The reference is taken by value so the coroutine frame holds its own copy across the
        // await.
        Engine::Task<> Fade(Engine::ObjectRef<ScreenEffect::Animator> effect, bool arena)
        {
            ScreenEffect::Animator* animator = effect.Get();
            if (!arena || animator == nullptr)
                co_return;
            Engine::ObjectRef<Engine::SceneObject> object(animator->Owner());
            const auto& timing = *animator->GlobalTimeSettings;
            // The object stays on for the whole animation, delay included: 0 + 0.5 gives half a
            // second with the values set in BuildScreenEffect.
            const float seconds = timing.FirstDelay + timing.Duration;
            object.Get()->SetActive(true);
            co_await Runtime::Utils::TaskHelper::DelayScaled(seconds);
            // The object may be destroyed during the wait, so the reference is resolved again
            // before use.
            if (Engine::SceneObject* still = object.Get())
                still->SetActive(false);
        }
    } // namespace

    ScreenEffect* ScreenEffect::Instance()
    {
        return InstanceRef().Get();
    }

    void ScreenEffect::ResetStatics()
    {
        InstanceRef() = Engine::ObjectRef<ScreenEffect>();
        Runtime::Spells::ScreenFlash::Clear();
    }

    void ScreenEffect::Awake()
    {
        // A later Awake replaces the earlier instance.
        InstanceRef() = Engine::ObjectRef<ScreenEffect>(this);
        // The spells' flash is the fade of whichever effect is the instance, while there is one.
        Runtime::Spells::ScreenFlash::Set(
            [](float length, Engine::Color color)
            {
                if (ScreenEffect* effect = Instance())
                    effect->DoFade(length, color);
            });
    }

    Engine::Task<> ScreenEffect::BattleFadeInAsync(const Source& source)
    {
        return Fade(BattleFadeInEffect, IsArena(source));
    }

    Engine::Task<> ScreenEffect::BattleFadeOutAsync(const Source& source)
    {
        return Fade(BattleFadeOutEffect, IsArena(source));
    }

    void ScreenEffect::BattleFadeIn(const Source& source)
    {
        // The task is not awaited: the caller carries on while the fade plays.
        BattleFadeInAsync(source).Forget();
    }

    void ScreenEffect::BattleFadeOut(const Source& source)
    {
        BattleFadeOutAsync(source).Forget();
    }

    // Rises to the given colour at MaxAlpha and then falls to clear black, each in half the
    // length: 0.5 becomes 0.25 up and 0.25 down. The alpha passed in color is ignored.
    Engine::Sequence ScreenEffect::DoFade(float lenght, Engine::Color color)
    {
        using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;
        Engine::Sequence sequence = Engine::Sequence::Create();
        DynamicMaterial* image = Image.Get();
        if (image == nullptr)
        {
            sequence.Kill();
            return sequence;
        }
        Engine::ObjectRef<DynamicMaterial> ref(image);
        auto colorTo = [ref](Engine::Color end, float duration)
        {
            // Both callbacks resolve the reference on each call, so an image destroyed in the
            // middle of a flash reads as a default colour and is no longer written.
            Engine::Tween tween =
                Engine::Tween::To(std::function<Engine::Color()>(
                                      [ref]
                                      {
                                          const DynamicMaterial* at = ref.Get();
                                          return at != nullptr ? at->GetterColorHelper() : Engine::Color{};
                                      }),
                                  std::function<void(Engine::Color)>(
                                      [ref](Engine::Color value)
                                      {
                                          if (DynamicMaterial* at = ref.Get())
                                              at->SetColor(value);
                                      }),
                                  end, duration);
            tween.Target(ref.Get());
            return tween;
        };
        const float half = lenght / 2.0f;
        sequence.Append(colorTo(Engine::Color{color.r, color.g, color.b, MaxAlpha}, half));
        sequence.Append(colorTo(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, half));
        sequence.Target(image);
        return sequence;
    }
} // namespace Scripts::UI
