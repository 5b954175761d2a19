#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/JsonFwd.h"

#include <string>
#include <string_view>

namespace Engine
{
    class Object;
}

namespace Scripts::Runtime::Effects
{
    class UnitEffectPrefab;

    // A designer reference to an effect template: the address of an object template that
    // carries a UnitEffectPrefab.
    class UnitEffectPrefabReference : public Engine::AssetRef
    {
    public:
        using Engine::AssetRef::AssetRef;

        // The address is neither empty nor blank.
        bool IsSet() const;
        // The template's effect: the one found before, else the one on the asset this
        // reference loaded, else the asset is loaded now (the frame waits for it). None when
        // unset, when the load fails or when the asset carries no effect.
        UnitEffectPrefab* Asset();

        // Only object templates with an effect can be referenced.
        static bool ValidateAsset(const Engine::Object* asset);
        static bool ValidateAsset(std::string_view path)
        {
            (void)path;
            return false;
        }

    private:
        Engine::Transient<Engine::ObjectRef<UnitEffectPrefab>> m_Component;
    };

    namespace UnitEffectPrefabReferenceExtension
    {
        // There is a reference, and it names an asset.
        inline bool IsSetSafe(const UnitEffectPrefabReference* reference)
        {
            return reference != nullptr && reference->IsSet();
        }
    } // namespace UnitEffectPrefabReferenceExtension
} // namespace Scripts::Runtime::Effects

// In settings files a reference is its address, or null for none.
template <> struct Engine::Reflect::JsonConverter<Scripts::Runtime::Effects::UnitEffectPrefabReference>
{
    static void Write(const Scripts::Runtime::Effects::UnitEffectPrefabReference& value, Json::Any& out);
    static void Read(const Json::Any& in, Scripts::Runtime::Effects::UnitEffectPrefabReference& value);
};
