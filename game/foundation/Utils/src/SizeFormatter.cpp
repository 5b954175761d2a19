/*
 * Writes byte counts as text in steps of 1024 with at most one decimal, optionally with a label
 * and progress. The labelled forms build on the plain one and leave out a size of 0, giving only
 * label and ellipsis.
 */
#include "game/Utils/SizeFormatter.h"

#include "engine/core/MathCs.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

namespace Scripts::Runtime::Utils::SizeFormatter
{
    std::string Format(uint64_t sizeInBytes)
    {
        if (sizeInBytes < 1024)
            return std::to_string(sizeInBytes) + " B";

        double value = static_cast<double>(sizeInBytes);
        size_t unit = 0;
        // The bound on unit keeps the index inside UNITS, so beyond the last unit the number
        // itself grows. 1536 is divided once and gives 1.5 with unit 1.
        while (value >= 1024.0 && unit < UNITS.size() - 1)
        {
            value /= 1024.0;
            ++unit;
        }
        return Engine::Text::NumberFormat::Format(value, "0.#", Engine::Text::Culture::Invariant()) + " " +
               std::string(UNITS[unit]);
    }

    std::string Format(std::string_view label, uint64_t sizeInBytes, std::string_view ellipsis)
    {
        if (sizeInBytes == 0)
            return std::string(label) + std::string(ellipsis);
        return std::string(label) + " " + Format(sizeInBytes) + std::string(ellipsis);
    }

    std::string Format(std::string_view label, uint64_t sizeInBytes, float progress, std::string_view ellipsis)
    {
        if (sizeInBytes == 0)
            return std::string(label) + std::string(ellipsis);
        // NaN or a negative progress counts as nothing done rather than an undefined conversion.
        const auto done = Engine::MathCs::SaturatingCast<uint64_t>(static_cast<float>(sizeInBytes) * progress);
        // A size of 2048 at progress 0.25 gives done = 512, so "512 B" stands before the slash.
        return std::string(label) + " " + Format(done) + " / " + Format(sizeInBytes) + std::string(ellipsis);
    }
} // namespace Scripts::Runtime::Utils::SizeFormatter
