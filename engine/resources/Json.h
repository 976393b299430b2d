// Json: the JSON object mapper. ENGINE_JSON_FIELDS(Type, fields...) maps a plain record's public
// fields by name onto nlohmann::json and nlohmann::ordered_json; ToText / FromText turn records
// into compact text and back. Depends on nlohmann/json only.
//
// Mapping rules:
//   - fields are written in the order listed (base-record fields first for derived records);
//   - reading leaves a field whose key is absent at its current value; a present key of the wrong
//     type, or a number outside the field's range, throws;
//   - enums are written and read as their underlying integer;
//   - floats are written with the shortest text that reads back to the same float ("0.1"), doubles
//     with the shortest text that reads back to the same double; a non-finite number is written as
//     null and null reads back into a float or double field as NaN, so one bad number never makes
//     a whole record unreadable;
//   - a field whose value is null is read as if its key were absent when it is a list or a nested
//     record (the field keeps its value); null for a bool, an integer or a text still throws;
//   - nested records and std::vector of anything mappable work through the same rules.
//
// Usage, in the namespace of the record, after it:
//   struct Stock { std::vector<int> sources; int processing = 0; };
//   ENGINE_JSON_FIELDS(Stock, sources, processing)
//   struct Shelf : Stock { int width = 0; };
//   ENGINE_JSON_FIELDS_DERIVED(Shelf, Stock, width)
// A class template writes its to_json / from_json by hand with json::WriteField / json::ReadField.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Ordered = nlohmann::ordered_json;

// Malformed JSON text, or text whose values do not fit the record; names the field path.
class ParseError : public std::runtime_error {
 public:
  explicit ParseError(std::string reason, std::string path = {});
  // The reason without the field path.
  const std::string& reason() const { return reason_; }
  // Where in the record the error is ("player.stock.donuts[3]"), empty for the whole text.
  const std::string& path() const { return path_; }
  // The same error seen from the enclosing record: `segment` is a field name or "[index]".
  ParseError Within(std::string_view segment) const;

 private:
  std::string reason_;  // what was wrong
  std::string path_;    // field path from the outermost record
};

// True for nlohmann::json, nlohmann::ordered_json and any other basic_json.
template <class J>
concept BasicJson = nlohmann::detail::is_basic_json<J>::value;

namespace detail {

// std::vector of anything but bool (vector<bool> is left to nlohmann).
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

// Lists and nested records, whose null value reads as an absent key (see the mapping rules).
template <class T>
inline constexpr bool NullMeansAbsent = IsList<T>::value ||
                                        (std::is_class_v<T> && !std::is_same_v<T, std::string>);

// The double whose shortest text reads back as exactly `value` once narrowed to float.
double FloatForText(float value);
// nlohmann's message without its "[json.exception.type_error.302] " prefix, and with the text it
// quotes cut to an excerpt.
std::string ReasonOf(const std::exception& error);
[[noreturn]] void ThrowWrongType(std::string_view expected, std::string_view actual);
[[noreturn]] void ThrowOutOfRange(std::string_view expected, std::string_view text);

template <BasicJson J>
void RequireObject(const J& j) {
  if (!j.is_object()) ThrowWrongType("an object", j.type_name());
}

// An integer field: accepts integral JSON numbers within T's range (and integral-valued reals).
template <class T, BasicJson J>
T ReadInteger(const J& j) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto u = j.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(Limits::max())) ThrowOutOfRange("an integer", j.dump());
    return static_cast<T>(u);
  }
  if (j.is_number_integer()) {
    const auto s = j.template get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (s < static_cast<std::int64_t>(Limits::min()) ||
          s > static_cast<std::int64_t>(Limits::max()))
        ThrowOutOfRange("an integer", j.dump());
    } else {
      if (s < 0 || static_cast<std::uint64_t>(s) > Limits::max())
        ThrowOutOfRange("an integer", j.dump());
    }
    return static_cast<T>(s);
  }
  if (j.is_number_float()) {
    const double d = j.template get<double>();
    // Limits::max() + 1 is a power of two, so it is exact as a double.
    const double upper = (static_cast<double>(Limits::max()) + 1.0);
    if (!(d >= static_cast<double>(Limits::min()) && d < upper) || std::trunc(d) != d)
      ThrowOutOfRange("an integer", j.dump());
    return static_cast<T>(d);
  }
  ThrowWrongType("a number", j.type_name());
}

// A float or double field; null stands for a non-finite value (see the mapping rules).
template <class T, BasicJson J>
T ReadReal(const J& j) {
  if (j.is_null()) return std::numeric_limits<T>::quiet_NaN();
  if (!j.is_number()) ThrowWrongType("a number", j.type_name());
  const double d = j.template get<double>();
  if constexpr (std::is_same_v<T, float>) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Texts up to half a step above the largest float still round to it; beyond that, overflow.
    if (std::fabs(d) >= 0x1.ffffffp127) ThrowOutOfRange("a float", j.dump());
    if (std::fabs(d) > kMax) return std::copysign(static_cast<float>(kMax), static_cast<float>(d));
  }
  return static_cast<T>(d);
}

template <BasicJson J, class T>
J WriteValue(const T& value);
template <BasicJson J, class T>
void ReadValue(const J& j, T& out);

template <BasicJson J, class T>
J WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return J(FloatForText(value));
  } else if constexpr (std::is_enum_v<T>) {
    return J(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsList<T>::value) {
    J array = J::array();
    for (const auto& element : value)
      array.push_back(WriteValue<J>(element));
    return array;
  } else {
    return J(value);
  }
}

template <BasicJson J, class T>
void ReadValue(const J& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) ThrowWrongType("a boolean", j.type_name());
    out = j.template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
  } else if constexpr (std::is_floating_point_v<T>) {
    out = ReadReal<T>(j);
  } else if constexpr (IsList<T>::value) {
    if (!j.is_array()) ThrowWrongType("an array", j.type_name());
    T result;
    result.reserve(j.size());
    std::size_t index = 0;
    for (const auto& element : j) {
      result.emplace_back();
      try {
        ReadValue(element, result.back());
      } catch (const ParseError& e) {
        throw e.Within("[" + std::to_string(index) + "]");
      } catch (const nlohmann::json::exception& e) {
        throw ParseError(ReasonOf(e)).Within("[" + std::to_string(index) + "]");
      }
      ++index;
    }
    out = std::move(result);
  } else {
    j.get_to(out);
  }
}

}  // namespace detail

// Writes one field under `name`; for hand-written mappings (class templates).
template <BasicJson J, class T>
void WriteField(J& j, const char* name, const T& value) {
  j[name] = detail::WriteValue<J>(value);
}

// Reads one field when `name` is present, leaving it unchanged otherwise (and when a list or a
// nested record is null); errors name the field.
template <BasicJson J, class T>
void ReadField(const J& j, const char* name, T& value) {
  const auto it = j.find(name);
  if (it == j.end()) return;
  if constexpr (detail::NullMeansAbsent<T>) {
    if (it->is_null()) return;
  }
  try {
    detail::ReadValue(*it, value);
  } catch (const ParseError& e) {
    throw e.Within(name);
  } catch (const nlohmann::json::exception& e) {
    throw ParseError(detail::ReasonOf(e)).Within(name);
  }
}

// Compact text of a record (or any mappable value), fields in declaration order.
template <class T>
std::string ToText(const T& value) {
  return detail::WriteValue<Ordered>(value).dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace);
}

// The document of a JSON text; ParseError ("malformed JSON text: ...") when it is not JSON or
// holds a number beyond a double's range.
nlohmann::json Parse(std::string_view text);

// Fills an existing value from text; absent keys keep their values. On error `into` is left as it
// was (for copyable types) and ParseError says what and where.
template <class T>
void FromTextInto(std::string_view text, T& into) {
  const nlohmann::json parsed = Parse(text);
  try {
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
      T copy = into;
      detail::ReadValue(parsed, copy);
      into = std::move(copy);
    } else {
      detail::ReadValue(parsed, into);
    }
  } catch (const nlohmann::json::exception& e) {
    throw ParseError(detail::ReasonOf(e));
  }
}

// A new value read from text (fields absent from the text keep their default values).
template <class T>
T FromText(std::string_view text) {
  T value{};
  FromTextInto(text, value);
  return value;
}

}  // namespace engine::json

// Applies macro(field) to every argument (each EXPAND level rescans four times over, enough for
// more than 300 fields); handles an empty list too.
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
  ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) \
  ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
  ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
  ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_WRITE_ONE(field) ::engine::json::WriteField(engine_j, #field, engine_v.field);
#define ENGINE_JSON_READ_ONE(field) ::engine::json::ReadField(engine_j, #field, engine_v.field);

// Defines to_json / from_json for a plain record, fields in the order given.
#define ENGINE_JSON_FIELDS(Type, ...)                          \
  template <::engine::json::BasicJson EngineJson>              \
  void to_json(EngineJson& engine_j, const Type& engine_v) {   \
    engine_j = EngineJson::object();                           \
    (void)engine_v;                                            \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_ONE, __VA_ARGS__)   \
  }                                                            \
  template <::engine::json::BasicJson EngineJson>              \
  void from_json(const EngineJson& engine_j, Type& engine_v) { \
    ::engine::json::detail::RequireObject(engine_j);           \
    (void)engine_v;                                            \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_ONE, __VA_ARGS__)    \
  }

// As ENGINE_JSON_FIELDS for a record derived from a mapped Base: Base's fields come first.
#define ENGINE_JSON_FIELDS_DERIVED(Type, Base, ...)            \
  template <::engine::json::BasicJson EngineJson>              \
  void to_json(EngineJson& engine_j, const Type& engine_v) {   \
    to_json(engine_j, static_cast<const Base&>(engine_v));     \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_ONE, __VA_ARGS__)   \
  }                                                            \
  template <::engine::json::BasicJson EngineJson>              \
  void from_json(const EngineJson& engine_j, Type& engine_v) { \
    from_json(engine_j, static_cast<Base&>(engine_v));         \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_ONE, __VA_ARGS__)    \
  }
