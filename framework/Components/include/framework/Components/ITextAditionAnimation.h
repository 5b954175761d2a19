#pragma once

#include <cstdint>
#include <string>

namespace Korvel::Framework::Components
{
    // A count label with a floating label for the amount added.
    class ITextAditionAnimation
    {
    public:
        virtual ~ITextAditionAnimation() = default;

        virtual bool Overriden() const = 0;
        virtual void SetOverriden(bool overriden) = 0;
        virtual void SetCount(int32_t count) = 0;
        virtual void SetCount(const std::string& count) = 0;
        virtual void AnimateAddCount(int32_t score, int32_t addition) = 0;
        virtual void AnimateAddCount(const std::string& scoreText, int32_t addition) = 0;
    };
} // namespace Korvel::Framework::Components
