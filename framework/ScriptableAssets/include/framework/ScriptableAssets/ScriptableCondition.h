#pragma once

#include "engine/assets/DataAsset.h"

namespace Korvel::Framework::ScriptableAssets
{
    // A designer's yes/no question as an asset. It keeps no state: every call asks again.
    class ScriptableCondition : public Engine::DataAsset
    {
    public:
        virtual bool IsConditionMet() const = 0;

    protected:
        ScriptableCondition() = default;
        ScriptableCondition(const ScriptableCondition&) = default;
    };
} // namespace Korvel::Framework::ScriptableAssets
