#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Goals/GoalCondition.h"
#include "framework/Goals/GoalDynamicValue.h"
#include "framework/Localization/TextReference.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Goals
{
    // Designer asset: a target on a condition's counter, such as winning 5 battles.
    class Goal : public Engine::DataAssetOf<Goal>
    {
    public:
        using TextReference = Core::Localization::TextReference;

        // The resolved name (the engine object's Name is the asset's own name).
        std::string GoalName() const { return m_GoalName.Value(); }
        // The description pattern with the target in place of {0}.
        std::string Description() const;
        int32_t Id() const { return id; }
        void SetId(int32_t value) { id = value; }

        // Recomputes the progress from the condition: absolute, or from the baseline taken at
        // the first update for an interval goal. A finished goal stays finished.
        void UpdateGoal(GoalDynamicValue& values) const;
        // Back to fresh; the old baseline number stays until the next update takes a new one.
        void Reset(GoalDynamicValue& values) const;

        // Interval goals equal no other goal object.
        bool Equals(const Goal* other) const;
        bool Equals(const Engine::Object* other) const;
        int32_t GetHashCode() const;

        int32_t ValueToAchieve = 0;
        Engine::AssetLink<GoalCondition> Condition;
        Engine::AssetLink<Engine::SpriteAsset> Graphic;
        bool IsIntervalContition = false;
        bool IsRecuring = false;

        // For goals made in code.
        void SetTexts(TextReference name, TextReference description)
        {
            m_GoalName = std::move(name);
            this->description = std::move(description);
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Goal>("Goal")
                .Field("id", &Goal::id)
                .Field("m_GoalName", &Goal::m_GoalName)
                .ReadAlso("name")
                .Field("description", &Goal::description)
                .Field("ValueToAchieve", &Goal::ValueToAchieve)
                .Field("Condition", &Goal::Condition)
                .Field("Graphic", &Goal::Graphic)
                .Field("IsIntervalContition", &Goal::IsIntervalContition)
                .Field("IsRecuring", &Goal::IsRecuring);
        }

        int32_t id = 0;
        TextReference m_GoalName;
        TextReference description;
    };
} // namespace Korvel::Framework::Goals
