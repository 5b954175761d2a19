/*
 * Saves a fog grid as one binary file and reads it back: a header of eight int32 values, then the
 * packed bits. SaveData checks the grid before it writes and throws InvalidDataError on a
 * mismatch. LoadData instead answers nullopt for a file it cannot read or accept, so callers treat
 * both as no stored fog. PutInt and GetInt must agree on byte order, and the two methods on field
 * order.
 */
#include "game/Map/FogOfWar/BitArrayFileStorage.h"

#include "engine/storage/AtomicFile.h"
#include "game/Map/FogOfWar/BitArrayPacker.h"

#include <exception>
#include <filesystem>
#include <span>
#include <system_error>

namespace Scripts::Runtime::Map::FogOfWar
{
    namespace
    {
        // Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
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
            // The cast to uint8_t comes first because char may be signed: a byte of 0xFF would
            // otherwise widen to 0xFFFFFFFF and spoil the higher bytes.
            for (size_t i = 0; i < 4; ++i)
                bits |= static_cast<uint32_t>(static_cast<uint8_t>(in[offset + i])) << (8 * i);
            value = static_cast<int32_t>(bits);
            return true;
        }

        // Eight int32 fields of 4 bytes each; adding a field means changing this and both methods.
        constexpr size_t HEADER_SIZE = 32;
    } // namespace

    void BitArrayFileStorage::SaveData(const std::string& filePath, const BitaArrayGrid& data)
    {
        // Multiplied in 64 bits, since two large int32 sides can overflow 32.
        const int64_t product = static_cast<int64_t>(data.size.x) * static_cast<int64_t>(data.size.y);
        const int64_t count = data.values ? static_cast<int64_t>(data.values->size()) : -1;
        if (count != product)
            throw InvalidDataError("BitArray length " + std::to_string(count) + " != size product " +
                                   std::to_string(product));
        // The bit count is stored as an int32.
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
        catch (const std::exception&)
        {
            return std::nullopt;
        }
        if (!file)
            return std::nullopt;

        int32_t magic = 0;
        // Files of the older layout (no magic) are not read: they count as no stored fog.
        if (!GetInt(*file, 0, magic) || magic != MAGIC)
            return std::nullopt;
        // The seven fields after the magic sit at offsets 4 to 28. Once all are read the file has
        // at least 32 bytes, so the subtraction of HEADER_SIZE below cannot wrap.
        int32_t header[7] = {};
        for (size_t i = 0; i < 7; ++i)
            if (!GetInt(*file, 4 + 4 * i, header[i]))
                return std::nullopt;
        const auto [version, originX, originY, sizeX, sizeY, bitCount, byteLength] = header;
        if (version != VERSION)
            return std::nullopt;
        if (sizeX < 0 || sizeY < 0 || sizeX > MAX_SIDE || sizeY > MAX_SIDE)
            return std::nullopt;
        if (static_cast<int64_t>(bitCount) != static_cast<int64_t>(sizeX) * static_cast<int64_t>(sizeY))
            return std::nullopt;

        // Up to byteLength bytes: a short run leaves the missing bits clear.
        const size_t wanted = byteLength > 0 ? static_cast<size_t>(byteLength) : 0;
        // A byteLength of 13 in a 40-byte file gives 8 bytes; a negative one gives none.
        const size_t present = std::min(wanted, file->size() - HEADER_SIZE);
        // A view into file, not a copy, so file has to live until FromBytes has run.
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file->data()) + HEADER_SIZE, present);

        BitaArrayGrid grid;
        grid.size = {sizeX, sizeY};
        grid.origin = {originX, originY};
        grid.version = VERSION;
        grid.values = BitArrayPacker::FromBytes(bytes, bitCount);
        return grid;
    }

    void BitArrayFileStorage::DeleteData(const std::string& filePath)
    {
        // With an error code, exists does not throw: a failed query counts as no file. The remove
        // call can still throw.
        std::error_code error;
        if (std::filesystem::exists(filePath, error))
            std::filesystem::remove(filePath);
    }
} // namespace Scripts::Runtime::Map::FogOfWar
