/*
 * Compresses and expands whole buffers in memory with zlib, in gzip framing for Gzip and zlib
 * framing for Zlib. The public methods only choose the level, the window bits and whether more
 * members may follow; Deflate and Inflate do the work and keep nothing between calls. Errors that
 * zlib reports come out as CryptoError.
 */
#include "engine/crypto/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace Engine::Crypto
{
    namespace
    {
        constexpr int GzipWindowBits = 31; // 15 + 16: the gzip wrapper
        constexpr int ZlibWindowBits = 15;

        Bytes Deflate(ByteView data, int level, int windowBits)
        {
            // zlib counts bytes in a 32-bit uInt. Halving the range leaves room for deflateBound,
            // which is a little more than the input, to fit avail_out too.
            if (data.size() > UINT_MAX / 2)
                throw CryptoError("The data is too large to compress at once");
            z_stream stream{};
            if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                throw CryptoError("Compression could not be set up");
            // With room for the worst case, the single Z_FINISH call below can end the stream;
            // anything but Z_STREAM_END is then a failure.
            Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())));
            stream.next_in = const_cast<Bytef*>(data.data());
            stream.avail_in = static_cast<uInt>(data.size());
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = deflate(&stream, Z_FINISH);
            const size_t written = stream.total_out;
            deflateEnd(&stream);
            if (result != Z_STREAM_END)
                throw CryptoError("Compression failed");
            out.resize(written);
            return out;
        }

        // Expands through a fixed chunk because the final size is not known beforehand. The limit
        // is inclusive and covers the sum of the members.
        Bytes Inflate(ByteView data, size_t limit, int windowBits, bool multipleMembers)
        {
            if (data.size() > UINT_MAX)
                throw CryptoError("The compressed data is too large");
            z_stream stream{};
            if (inflateInit2(&stream, windowBits) != Z_OK)
                throw CryptoError("Decompression could not be set up");

            Bytes out;
            uint8_t chunk[16384];
            stream.next_in = const_cast<Bytef*>(data.data());
            stream.avail_in = static_cast<uInt>(data.size());
            int result = Z_OK;
            for (;;)
            {
                stream.next_out = chunk;
                stream.avail_out = sizeof(chunk);
                result = inflate(&stream, Z_NO_FLUSH);
                const size_t produced = sizeof(chunk) - stream.avail_out;
                // Checked before the append, so out never grows past the limit.
                if (out.size() + produced > limit)
                {
                    inflateEnd(&stream);
                    throw CryptoError("The decompressed data is larger than " + std::to_string(limit) + " bytes");
                }
                out.insert(out.end(), chunk, chunk + produced);

                if (result == Z_STREAM_END)
                {
                    if (stream.avail_in == 0 || !multipleMembers)
                        break;
                    // The reset keeps next_in and avail_in, so the next pass starts at the
                    // following member's header and its output is appended to the same buffer.
                    if (inflateReset(&stream) != Z_OK)
                        break;
                    continue;
                }
                // inflate reports Z_BUF_ERROR when it can make no progress. With no input left,
                // the stream ended before its trailer, as it also does for empty input.
                if (result == Z_BUF_ERROR && stream.avail_in == 0)
                    break; // cut short
                if (result != Z_OK)
                    break;
            }
            // Bytes left after a finished stream, as when a zlib stream has something appended.
            const bool trailing = result == Z_STREAM_END && stream.avail_in != 0;
            inflateEnd(&stream);
            if (result != Z_STREAM_END)
                throw CryptoError(result == Z_BUF_ERROR ? "The compressed data is cut short"
                                                        : "The data is not in the compressed format");
            if (trailing)
                throw CryptoError("The compressed data is followed by other data");
            return out;
        }
    } // namespace

    Bytes Gzip::Compress(ByteView data)
    {
        return Deflate(data, Z_DEFAULT_COMPRESSION, GzipWindowBits);
    }

    Bytes Gzip::Decompress(ByteView data, size_t limit)
    {
        return Inflate(data, limit, GzipWindowBits, true);
    }

    Bytes Zlib::Compress(ByteView data)
    {
        return Deflate(data, 9, ZlibWindowBits);
    }

    Bytes Zlib::Decompress(ByteView data, size_t limit)
    {
        return Inflate(data, limit, ZlibWindowBits, false);
    }
} // namespace Engine::Crypto
