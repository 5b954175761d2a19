#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Delegate.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/PersistentComponents/IPersistentState.h"

#include <exception>
#include <memory>
#include <string>
#include <type_traits>

namespace Korvel::Framework::ScriptableAssets::Persistence
{
    namespace detail
    {
        // Keeps a stored text that could not be read under the key's side key (one warning).
        void KeepUnreadablePrefsText(const std::string& key, const std::string& text);
    } // namespace detail

    // A data asset holding a state object that announces its own changes; every change,
    // and every Value set, is saved at once as field-based JSON straight in the platform
    // preferences store under DataKey. When the asset comes into being, and each time it
    // is enabled, it loads its state, or takes a copy of m_BaseValue (so the template never
    // changes), and listens to it. A state set through Value is not listened to until then.
    template <typename T> class PersistentStateScriptableObject : public Engine::DataAsset
    {
        static_assert(std::is_base_of_v<IPersistentState, T>, "the state announces its own changes");

    public:
        std::string DataKey;
        std::shared_ptr<T> m_BaseValue;

        const std::shared_ptr<T>& Value() const { return _value; }
        void SetValue(std::shared_ptr<T> value)
        {
            _value = std::move(value);
            Save();
        }

        bool Load()
        {
            if (!Engine::Storage::Prefs::HasKey(DataKey))
                return false;
            const std::string text = Engine::Storage::Prefs::GetString(DataKey);
            try
            {
                auto loaded = std::make_shared<T>();
                Engine::Reflect::FieldJson::Populate(text, *loaded);
                _value = std::move(loaded);
                return true;
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentStateScriptableObject>().Error(
                    "Cannot parse from {} Stack : {}", DataKey, error.what());
            }
            detail::KeepUnreadablePrefsText(DataKey, text);
            return false;
        }

        bool Save()
        {
            try
            {
                if (!_value)
                    return false;
                const std::string text = Engine::Reflect::FieldJson::ToJson(*_value);
                if (text.empty())
                    return false;
                Engine::Storage::Prefs::SetString(DataKey, text);
                return true;
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentStateScriptableObject>().Error(
                    "Cannot parse to {} Stack : {}", DataKey, error.what());
                return false;
            }
        }

    protected:
        PersistentStateScriptableObject() = default;
        PersistentStateScriptableObject(const PersistentStateScriptableObject& other)
            : Engine::DataAsset(other), DataKey(other.DataKey), m_BaseValue(other.m_BaseValue), _value(other._value)
        {
        }

        void Awake() override { Init(); }
        void OnEnable() override { Init(); }

        virtual void Init()
        {
            if (!Load() && m_BaseValue)
                _value = std::dynamic_pointer_cast<T>(m_BaseValue->Clone());
            if (_value)
                _value->OnStateChanged().Add(
                    StateChangedEvent::Handler(this, &PersistentStateScriptableObject::OnChanged));
        }

    private:
        void OnChanged(const IPersistentState* sender, const SerializedModels::PersistentStateChangedEventArgs& args)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentStateScriptableObject>().Info(
                "change {}{} {}", sender != nullptr ? sender->ToString() : std::string(),
                SerializedModels::ValueText(args.ChangedFrom), SerializedModels::ValueText(args.ChangedTo));
            Save();
        }

        std::shared_ptr<T> _value;
    };

    // A text that announces its changes.
    class StringWrapper : public IPersistentState
    {
    public:
        StringWrapper() = default;
        explicit StringWrapper(std::string value) : Value(std::move(value)) {}
        StringWrapper(const StringWrapper& other) : IPersistentState(other), Value(other.Value) {}

        const std::string& Get() const { return Value; }
        // Raises OnStateChanged from the old text to the new one.
        void Set(std::string value);

        std::shared_ptr<IPersistentState> Clone() const override { return std::make_shared<StringWrapper>(*this); }
        StateChangedEvent& OnStateChanged() override { return m_Changed; }
        std::string ToString() const override { return Value; }

        std::string Value;

    private:
        StateChangedEvent m_Changed;
    };

    class PersistentString
        : public Engine::DataAssetOf<PersistentString, PersistentStateScriptableObject<StringWrapper>>
    {
    public:
        PersistentString() = default;
        PersistentString(const PersistentString&) = default;
    };
} // namespace Korvel::Framework::ScriptableAssets::Persistence

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::ScriptableAssets::Persistence::StringWrapper>()
{
    using Korvel::Framework::ScriptableAssets::Persistence::StringWrapper;
    return Record<StringWrapper>("StringWrapper").Field("Value", &StringWrapper::Value);
}
