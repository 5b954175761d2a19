/*
 * Makes the timer components known to the scene loader by name. RegisterTimedComponentTypes sends
 * the two reward components through one shared template, so both read the same fields, and
 * registers the view without a field reader.
 */
#include "game/Timers/TimedComponentTypes.h"

#include "engine/assets/SceneDocument.h"
#include "game/Timers/TimedDelegateComponent.h"
#include "game/Timers/TimedVeyraEventComponent.h"
#include "game/Timers/TimerManazerView.h"

namespace Scripts::Runtime::Timers
{
    namespace
    {
        // T has to offer SaveId, _RewardInterval and _CheckEvery to this code, or the template
        // does not compile.
        template <typename T> void RegisterTimed(const char* name)
        {
            Engine::SceneDocument::RegisterComponent<T>(name,
                                                        [](T& timed, Engine::SceneFields& fields)
                                                        {
                                                            // The strings are the keys under which scene data is
                                                            // looked up, so renaming a member must not change
                                                            // them.
                                                            fields.Read("SaveId", timed.SaveId);
                                                            fields.Read("_RewardInterval", timed._RewardInterval);
                                                            fields.Read("_CheckEvery", timed._CheckEvery);
                                                        });
        }
    } // namespace

    void RegisterTimedComponentTypes()
    {
        RegisterTimed<TimedDelegateComponent>("TimedDelegateComponent");
        RegisterTimed<TimedVeyraEventComponent>("TimedVeyraEventComponent");
        Engine::SceneDocument::RegisterComponent<TimerManazerView>("TimerManazerView");
    }
} // namespace Scripts::Runtime::Timers
