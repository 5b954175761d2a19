// The headers nearly every unit of the tree parses: the standard library's most used ones, JSON
// and fmt. They change only with the toolchain or a package upgrade, so parsing them once per
// flag set and loading the result costs a unit a fraction of parsing them again.
// Our own headers stay out: the engine's core ones are almost as common, but a change to one would
// rebuild every unit of the tree, and a unit would see them without its module naming the
// dependency.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
