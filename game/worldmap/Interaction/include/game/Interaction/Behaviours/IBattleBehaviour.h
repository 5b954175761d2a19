#pragma once

namespace Scripts::Runtime::Interaction
{
    struct BattleSetup;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Marks the behaviour that fights an object's battle, so the object's other steps can find it.
    class IBattleBehaviour
    {
    public:
        virtual ~IBattleBehaviour() = default;
        // The enemy army the object's battle is fought against.
        virtual const Interaction::BattleSetup& GetBattleSetup() const = 0;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
