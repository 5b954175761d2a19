#pragma once

#include "engine/reflect/detail/JsonFlavour.h"

namespace Engine::Reflect
{
    // The attribute-named JSON of messages and exports: keys are the serialized names
    // (the field name where none is given), and a field holding no value is written as
    // null. Otherwise it reads and writes as FieldJson does.
    class NamedJson : public detail::JsonFlavour<detail::JsonOptions{true, true}>
    {
    };
} // namespace Engine::Reflect
