#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine
{
    namespace detail
    {
        // The asset at the key, loaded through the current catalogue and kept for the run;
        // null (with an error line the first time, when `reported` is false) when it cannot be.
        std::shared_ptr<Object> LoadLinked(const std::string& key, bool& reported);
    } // namespace detail

    // A designer field that points at another asset (a card's rarity, a price's currency):
    // the asset itself when code sets it, or the address a designer file gives, resolved on
    // first use. Linked assets are designer data that lives for the run, so the load is
    // pinned and never released. A copy keeps what was resolved so far.
    template <typename T> class AssetLink
    {
        static_assert(std::is_base_of_v<Object, T>, "a link points at an engine object");

    public:
        AssetLink() = default;
        AssetLink(std::shared_ptr<T> asset) : m_Asset(std::move(asset))
        {
            if (m_Asset)
                // The asset's own name, whatever its class calls Name.
                m_Key = static_cast<const Object&>(*m_Asset).Name();
        }
        // An asset of a derived class, set in code.
        template <typename U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) AssetLink(std::shared_ptr<U> asset)
            : AssetLink(std::shared_ptr<T>(std::move(asset)))
        {
        }
        explicit AssetLink(std::string key) : m_Key(std::move(key)) {}

        // The address as written; for a link set in code, the asset's name.
        const std::string& Key() const { return m_Key; }
        bool IsSet() const { return m_Asset != nullptr || !m_Key.empty(); }

        // The asset; null when the link is empty, the address unknown or the asset of
        // another type.
        T* Get() const { return Shared().get(); }
        const std::shared_ptr<T>& Shared() const
        {
            if ((!m_Asset || m_Asset->IsDestroyed()) && !m_Key.empty())
                m_Asset = std::dynamic_pointer_cast<T>(detail::LoadLinked(m_Key, m_Reported));
            return m_Asset;
        }
        T* operator->() const { return Get(); }
        explicit operator bool() const { return Get() != nullptr; }

    private:
        std::string m_Key;
        mutable std::shared_ptr<T> m_Asset;
        mutable bool m_Reported = false;
    };

    namespace detail
    {
        template <typename T> struct IsAssetLink : std::false_type
        {
        };
        template <typename T> struct IsAssetLink<AssetLink<T>> : std::true_type
        {
        };
    } // namespace detail
} // namespace Engine

// In designer files a link is the address of the asset; null or an empty text links nothing.
// (Inside the namespace: GCC 12 loses the namespace's names in a constrained partial
// specialization declared by its qualified name when another one comes before it.)
namespace Engine::Reflect
{
    template <typename T>
    requires Engine::detail::IsAssetLink<T>::value struct JsonConverter<T>
    {
        static void Write(const T& link, Json::Any& out) { out = link.Key(); }
        static void Read(const Json::Any& in, T& link)
        {
            if (in.is_null())
                link = T();
            else if (in.is_string())
                link = T(in.template get<std::string>());
            else
                throw FormatError("", "a link to an asset is its address text");
        }
    };
} // namespace Engine::Reflect
