#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Combat/IUnit.h"

namespace Scripts::UI::CombatScreen
{
    // The death overlay: a copy of the dead unit's picture that dissolves where it stood. One
    // image for units of size 1 and one for bigger units; each is borrowed for a second.
    class DisloveEffect : public Engine::Behaviour<DisloveEffect>
    {
    public:
        static constexpr float BorrowSeconds = 1.0f;

        Engine::ObjectRef<Engine::UI::Image> SingletIcon;
        Engine::ObjectRef<Engine::UI::Image> DoubleIcon;

        void Trigger(External_Assets::HexCombat::Scripts::Core::IUnit* unit, Engine::Vector3 position);

    private:
        // A second death of the same size takes the image over, and its own return replaces
        // the first one, so the second dissolve is not cut short.
        Engine::Transient<Engine::Tween> m_SingletReturn;
        Engine::Transient<Engine::Tween> m_DoubleReturn;
    };
} // namespace Scripts::UI::CombatScreen
