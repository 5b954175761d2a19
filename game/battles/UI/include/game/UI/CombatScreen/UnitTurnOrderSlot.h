/*
 * Holds the references, unit pointer, colours and scale settings of a portrait that stands for one
 * battle unit. A click enters through OnClick and leaves through OnSlotClicked with the slot
 * itself as argument, so one handler can serve many slots and read Unit from the one it gets.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/Grid/IdBasedAssets.h"
#include "game/Combat/IUnit.h"
#include "game/Screens/AddressableImage.h"
#include "game/UI/BuffIconPanel.h"

#include <functional>
#include <memory>

namespace Scripts::UI::CombatScreen
{
    // One portrait of the turn order strip.
    class UnitTurnOrderSlot : public Engine::Behaviour<UnitTurnOrderSlot>
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;

        Engine::ObjectRef<Engine::UI::Image> Border;
        Engine::ObjectRef<Engine::UI::Image> HealthBar;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Image> UnitType;
        Engine::ObjectRef<Engine::UI::Text> Label;
        Engine::ObjectRef<Engine::UI::Text> Level;
        Engine::ObjectRef<BuffIconPanel> UnitBuffs;
        // Not owned, and null until it is assigned.
        IUnit* Unit = nullptr;
        // Never empty, so raising it needs no test.
        std::function<void(UnitTurnOrderSlot*)> OnSlotClicked = [](UnitTurnOrderSlot*) {};
        std::shared_ptr<const External_Assets::HexCombat::Scripts::Core::Grid::IdBasedColor> PlayerColors;
        Engine::ObjectRef<Engine::SceneObject> Hilight;
        float ActiveScaleAmmount = 1.22f;
        float ActiveScaleDuration = 0.8f;
        // OutBack runs past its end value before settling, so a scale tween to 1.22 with it is
        // briefly larger than 1.22.
        Engine::Ease ActiveScaleEase = Engine::Ease::OutBack;

        void Refresh();
        void SetAsActive();
        void SetAsInactive();
        // Calling an empty std::function throws std::bad_function_call, so to detach a handler
        // assign a lambda that does nothing, not nullptr.
        void OnClick() { OnSlotClicked(this); }

        // The text the battle unit's own level label shows; "" for a unit without one.
        static std::string UnitLevelText(const IUnit* unit);

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<Engine::Tween> m_Activation;
        Engine::Transient<std::shared_ptr<Scripts::Runtime::Screens::AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::UI::CombatScreen
