#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// Markers the framework and the game put on fields and types so that a designers' inspector
// shows lists, pairs and read-only values in a particular way. They carry only their values;
// nothing in the game reads them at run time, and there is no inspector here to draw them.
namespace Korvel::Framework::Core::EditorAtributes
{
    // Maps a list position to the number shown for it.
    class IIndexDecorator
    {
    public:
        virtual ~IIndexDecorator() = default;
        virtual int Decorate(int index) = 0;
    };

    class Add2ToIndexAtributeDecorator final : public IIndexDecorator
    {
    public:
        int Decorate(int index) override { return index + 2; }
    };

    // Marker of a type the inspector may show.
    class IInspectable
    {
    public:
        virtual ~IInspectable() = default;
    };

    struct BetterListAttribute
    {
        std::string ElementLabel;
        std::string ElementProperty;
        std::vector<std::string> ElementProperties;

        BetterListAttribute() = default;
        explicit BetterListAttribute(std::string label) : ElementLabel(std::move(label)) {}
        BetterListAttribute(std::string label, std::string property)
            : ElementLabel(std::move(label)), ElementProperty(std::move(property))
        {
        }
        BetterListAttribute(std::string label, std::vector<std::string> properties)
            : ElementLabel(std::move(label)), ElementProperties(std::move(properties))
        {
        }
    };

    struct BetterListOneLineAttribute
    {
        std::string ElementLabel;
        const std::type_info* DataEntityType = nullptr;
        // A class implementing IIndexDecorator.
        const std::type_info* IndexDecorator = nullptr;

        BetterListOneLineAttribute() = default;
        explicit BetterListOneLineAttribute(const std::type_info& dataEntityType) : DataEntityType(&dataEntityType) {}
    };

    struct OneLineListAttribute
    {
        const std::type_info* DataEntityType = nullptr;

        explicit OneLineListAttribute(const std::type_info& dataEntityType) : DataEntityType(&dataEntityType) {}
    };

    struct OneRowEditorAttribute
    {
        std::string TypePropertyName;
        std::string ValuePropertyName;
        float Ratio = 0.5f;

        OneRowEditorAttribute() = default;
        OneRowEditorAttribute(std::string typePropertyName, std::string valuePropertyName)
            : TypePropertyName(std::move(typePropertyName)), ValuePropertyName(std::move(valuePropertyName))
        {
        }
    };

    struct DisableInInspectorAttribute
    {
    };

    struct InspectorTypeEnforcerAttribute
    {
        const std::type_info* EnforcedType = nullptr;
    };

    struct ExposePropertyAttribute
    {
    };

    struct ScriptOrderOverrideAttribute
    {
        int order = 0;
    };

    struct UniqueIdAttribute
    {
    };
} // namespace Korvel::Framework::Core::EditorAtributes
