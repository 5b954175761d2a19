#pragma once

#include "game/Map/FogOfWar/BitaArrayGrid.h"
#include "game/Map/FogOfWar/ISimpleStorage.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Map::FogOfWar
{
    // A grid whose bits do not match its size.
    class InvalidDataError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The fog files: a 32-byte little-endian header (magic, version, origin x and y, size x
    // and y, bit count, byte length), then the packed bits. Written atomically.
    class BitArrayFileStorage final : public ISimpleStorage<BitaArrayGrid>
    {
    public:
        static constexpr int32_t MAGIC = static_cast<int32_t>(0xF0F00F01u);
        static constexpr int32_t VERSION = 1;
        // A larger grid is taken for a damaged file rather than read into memory.
        static constexpr int64_t MAX_SIDE = 4096;

        // InvalidDataError "BitArray length {0} != size product {1}" for a grid whose bits do
        // not match its size; std::system_error when the file cannot be written.
        void SaveData(const std::string& filePath, const BitaArrayGrid& data) override;
        // Nothing for a missing file. A short, foreign, older-layout or inconsistent one is kept
        // aside ("<file>.corrupt-<time>") with one warning naming it, so the next save cannot
        // overwrite it, and also reads as nothing; never throws.
        std::optional<BitaArrayGrid> LoadData(const std::string& filePath) override;
        void DeleteData(const std::string& filePath) override;

    private:
        static std::optional<BitaArrayGrid> SetAsideUnreadable(const std::string& filePath, const std::string& reason);
    };
} // namespace Scripts::Runtime::Map::FogOfWar
