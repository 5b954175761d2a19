/*
 * Decodes picture files held in memory into RGBA pixels and can replace a texture's content with
 * them. Decode has SDL_image produce a surface, which TakeSurfacePixels converts and copies into a
 * PixelImage. LoadImage builds on Decode and leaves the texture untouched when decoding fails.
 */
#include "engine/render/ImageConversion.h"

#include "ImageLibrary.h"
#include "SurfacePixels.h"

#include <cstring>
#include <limits>

namespace Engine::Render
{
    namespace detail
    {
        // Takes ownership of the loaded surface and frees it on success and failure alike, so
        // callers must not use it afterwards.
        std::optional<PixelImage> TakeSurfacePixels(SDL_Surface* loaded, std::string& error)
        {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (rgba == nullptr)
            {
                error = SDL_GetError();
                return std::nullopt;
            }
            PixelImage image(rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            // Only the image's pitch is copied per row, which skips any padding at the end of a
            // surface row.
            for (int row = 0; row < rgba->h; ++row)
                std::memcpy(image.Data() + static_cast<size_t>(row) * static_cast<size_t>(image.Pitch()),
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                            static_cast<size_t>(image.Pitch()));
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            return image;
        }
    } // namespace detail

    std::optional<PixelImage> ImageConversion::Decode(std::string_view bytes, std::string* error)
    {
        std::string reason;
        std::optional<PixelImage> image;
        // SDL takes the length as an int, so larger buffers are refused before the cast below
        // could overflow.
        if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            reason = "no image data";
        else if (ImageLibrary::Get() == nullptr)
            reason = SDL_GetError();
        else if (SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
        {
            // The reader closes the memory stream.
            if (SDL_Surface* loaded = ImageLibrary::Get()->LoadRw(memory, 1))
                image = detail::TakeSurfacePixels(loaded, reason);
            else
                reason = IMG_GetError();
        }
        else
            reason = SDL_GetError();
        if (image && image->Empty())
        {
            image.reset();
            reason = "the image has no pixels";
        }
        // The caller's string is written only on failure and keeps its old content on success.
        if (!image && error != nullptr)
            *error = reason;
        return image;
    }

    bool ImageConversion::LoadImage(Texture2D& texture, std::string_view bytes)
    {
        std::optional<PixelImage> image = Decode(bytes);
        if (!image)
            return false;
        // Read before the assignment replaces the whole texture. The name is likewise passed on to
        // the new one.
        const TextureWrapMode wrap = texture.GetWrapMode();
        texture = Texture2D(std::move(*image), texture.Name());
        texture.SetWrapMode(wrap);
        // A new version, so a renderer that drew the old pixels uploads again.
        texture.Apply();
        return true;
    }
} // namespace Engine::Render
