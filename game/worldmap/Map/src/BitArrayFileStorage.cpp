/*
 * Stores a fog grid as one binary file: eight little-endian int32 values (magic, version, origin,
 * size, bit count, byte count) followed by the packed bits. SaveData checks the grid, builds the
 * whole file in memory and writes it in one call. LoadData checks the header field by field before
 * it unpacks, and passes a file it cannot accept to SetAsideUnreadable, which yields an empty
 * result. The caller therefore sees a missing and a rejected file alike.
 */
#include "game/Map/FogOfWar/BitArrayFileStorage.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SetAside.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Map/FogOfWar/BitArrayPacker.h"

#include <exception>
#include <filesystem>
#include <span>
#include <system_error>

namespace Scripts::Runtime::Map::FogOfWar
{
    namespace
    {
        // Appends four bytes, lowest first, whatever the machine's byte order: 258 becomes 2, 1,
        // 0, 0.
        void PutInt(std::string& out, int32_t value)
        {
            const auto bits = static_cast<uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
        }

        // Reads the int32 at offset; false when the file ends before it.
        bool GetInt(const std::string& in, size_t offset, int32_t& value)
        {
            if (in.size() < offset + 4)
                return false;
            uint32_t bits = 0;
            // The step through uint8_t matters: a char may be signed, and a byte such as 0xFF
            // would otherwise widen to all ones and spoil the higher bytes.
            for (size_t i = 0; i < 4; ++i)
                bits |= static_cast<uint32_t>(static_cast<uint8_t>(in[offset + i])) << (8 * i);
            value = static_cast<int32_t>(bits);
            return true;
        }

        // Eight int32 fields of 4 bytes each. It has to change together with the fields SaveData
        // writes and LoadData reads.
        constexpr size_t HEADER_SIZE = 32;
    } // namespace

    void BitArrayFileStorage::SaveData(const std::string& filePath, const BitaArrayGrid& data)
    {
        // Multiplied in 64 bits, as the product of two int32 sides can overflow 32 bits.
        const int64_t product = static_cast<int64_t>(data.size.x) * static_cast<int64_t>(data.size.y);
        const int64_t count = data.values ? static_cast<int64_t>(data.values->size()) : -1;
        if (count != product)
            throw InvalidDataError("BitArray length " + std::to_string(count) + " != size product " +
                                   std::to_string(product));
        // The header stores the count as an int32, so a larger one would be cut on the cast.
        if (count > static_cast<int64_t>(INT32_MAX))
            throw InvalidDataError("BitArray length " + std::to_string(count) + " does not fit the file");

        const std::vector<uint8_t> bytes = BitArrayPacker::ToBytes(*data.values);
        std::string out;
        out.reserve(HEADER_SIZE + bytes.size());
        PutInt(out, MAGIC);
        PutInt(out, VERSION);
        PutInt(out, data.origin.x);
        PutInt(out, data.origin.y);
        PutInt(out, data.size.x);
        PutInt(out, data.size.y);
        PutInt(out, static_cast<int32_t>(count));
        PutInt(out, static_cast<int32_t>(bytes.size()));
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());

        const std::filesystem::path path(filePath);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        Engine::Storage::AtomicFile::Write(path, out);
    }

    std::optional<BitaArrayGrid> BitArrayFileStorage::LoadData(const std::string& filePath)
    {
        std::optional<std::string> file;
        try
        {
            file = Engine::Storage::AtomicFile::Read(filePath);
        }
        catch (const std::exception& error)
        {
            return SetAsideUnreadable(filePath, error.what());
        }
        // No file is a normal start, so nothing is logged or set aside.
        if (!file)
            return std::nullopt;

        int32_t magic = 0;
        // The older layout without a header has no known format: it is kept aside like a damaged file.
        if (!GetInt(*file, 0, magic) || magic != MAGIC)
            return SetAsideUnreadable(filePath, "it is not a fog file of this layout");
        int32_t header[7] = {};
        // The magic takes bytes 0 to 3, so field i starts at 4 + 4 * i: the version at 4, the byte
        // count at 28.
        for (size_t i = 0; i < 7; ++i)
            if (!GetInt(*file, 4 + 4 * i, header[i]))
                return SetAsideUnreadable(filePath, "its header is cut short");
        const auto [version, originX, originY, sizeX, sizeY, bitCount, byteLength] = header;
        if (version != VERSION)
            return SetAsideUnreadable(filePath, "it has version " + std::to_string(version));
        // Limits both sides before the bit count is compared and memory is allocated from it. Zero
        // is allowed and gives an empty grid.
        if (sizeX < 0 || sizeY < 0 || sizeX > MAX_SIDE || sizeY > MAX_SIDE)
            return SetAsideUnreadable(filePath, "its size is out of range");
        if (static_cast<int64_t>(bitCount) != static_cast<int64_t>(sizeX) * static_cast<int64_t>(sizeY))
            return SetAsideUnreadable(filePath, "its bit count does not match its size");

        // Up to byteLength bytes: a short run leaves the missing bits clear.
        const size_t wanted = byteLength > 0 ? static_cast<size_t>(byteLength) : 0;
        // The subtraction cannot wrap, because all 32 header bytes were read above. A file of 38
        // bytes that announces 10 data bytes gives 6, which is 48 bits.
        const size_t present = std::min(wanted, file->size() - HEADER_SIZE);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->data()) + HEADER_SIZE, present);

        BitaArrayGrid grid;
        grid.size = {sizeX, sizeY};
        grid.origin = {originX, originY};
        grid.version = VERSION;
        grid.values = BitArrayPacker::FromBytes(bytes, bitCount);
        return grid;
    }

    // Returns nullopt on both paths, so LoadData can return its result directly. A failed move is
    // logged and not passed on, which lets loading continue without the file.
    std::optional<BitaArrayGrid> BitArrayFileStorage::SetAsideUnreadable(const std::string& filePath,
                                                                         const std::string& reason)
    {
        auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<BitArrayFileStorage>();
        try
        {
            const std::filesystem::path aside = Engine::Storage::SetAside(filePath);
            log.Warning("The fog file {} cannot be read ({}); it was kept as {} and the map starts with no fog "
                        "uncovered",
                        filePath, reason, aside.string());
        }
        catch (const std::exception& error)
        {
            log.Warning("The fog file {} cannot be read ({}) and could not be set aside ({})", filePath, reason,
                        error.what());
        }
        return std::nullopt;
    }

    void BitArrayFileStorage::DeleteData(const std::string& filePath)
    {
        // With the error code, a failed existence check counts as absent instead of throwing. The
        // removal itself can still throw.
        std::error_code error;
        if (std::filesystem::exists(filePath, error))
            std::filesystem::remove(filePath);
    }
} // namespace Scripts::Runtime::Map::FogOfWar
