#pragma once
// A small JSON document model and the reader/writer that records describe
// their fields to. Only json.cpp sees the parsing library, so a record header
// costs nothing to compile. Objects keep their members in insertion order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
using Object = std::vector<Member>;

class Value {
 public:
  enum class Kind { Null, Bool, Int, Float, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : m_Data(b) {}
  Value(int v) : m_Data(int64_t{v}) {}
  Value(int64_t v) : m_Data(v) {}
  Value(double v) : m_Data(v) {}
  // A float remembers that it was single precision, so it prints its shortest
  // single-precision form and reads back bit for bit.
  Value(float v) : m_Data(double{v}), m_Single(true) {}
  Value(std::string s) : m_Data(std::move(s)) {}
  Value(std::string_view s) : m_Data(std::string(s)) {}
  Value(const char* s) : m_Data(std::string(s)) {}
  Value(Array a) : m_Data(std::move(a)) {}
  Value(Object o) : m_Data(std::move(o)) {}

  Kind GetKind() const { return static_cast<Kind>(m_Data.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const { return GetKind() == Kind::Int || GetKind() == Kind::Float; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }
  bool IsSingle() const { return m_Single; }

  std::optional<bool> AsBool() const;
  std::optional<int64_t> AsInt() const;    // integers, and floats with no fraction
  std::optional<double> AsDouble() const;  // any number
  const std::string* AsString() const;
  const Array* AsArray() const;
  Array* AsArray();
  const Object* AsObject() const;
  Object* AsObject();

  // Object access: Find gives null when absent; Set replaces or appends.
  const Value* Find(std::string_view name) const;
  void Set(std::string_view name, Value v);

  // Parses strict JSON. On failure gives nothing and, if asked, why.
  static std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
  std::string Dump(int indent = -1) const;

  friend bool operator==(const Value& a, const Value& b) { return a.m_Data == b.m_Data; }

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> m_Data;
  bool m_Single = false;
};

// The length of the UTF-8 sequence that starts at byte `i`, or 0 when the
// bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF or a sequence cut short).
size_t Utf8Length(std::string_view s, size_t i);

class Fields;

// A record describes itself by naming its fields in declaration order:
//   void Describe(json::Fields& f) { f("Coins", Coins); f("Props", Props); }
template <class T>
concept Describable = requires(T& t, Fields& f) { t.Describe(f); };

// Conversions of leaf types; a failed read leaves the target untouched.
Value ToValue(bool v);
Value ToValue(int32_t v);
Value ToValue(int64_t v);
Value ToValue(float v);
Value ToValue(double v);
Value ToValue(const std::string& v);
Value ToValue(const DateTime& v);  // ISO 8601 text
inline Value ToValue(const Value& v) { return v; }
bool FromValue(const Value& in, bool& out);
bool FromValue(const Value& in, int32_t& out);
bool FromValue(const Value& in, int64_t& out);
bool FromValue(const Value& in, float& out);
bool FromValue(const Value& in, double& out);
bool FromValue(const Value& in, std::string& out);
bool FromValue(const Value& in, DateTime& out);
inline bool FromValue(const Value& in, Value& out) {
  out = in;
  return true;
}

template <class E>
  requires std::is_enum_v<E>
Value ToValue(E v) {
  return ToValue(static_cast<int32_t>(v));
}
template <class E>
  requires std::is_enum_v<E>
bool FromValue(const Value& in, E& out) {
  int32_t raw = 0;
  if (!FromValue(in, raw)) return false;
  out = static_cast<E>(raw);
  return true;
}

template <Describable T>
Value ToValue(const T& record);
template <Describable T>
bool FromValue(const Value& in, T& out);

template <class T>
Value ToValue(const std::vector<T>& list) {
  Array a;
  a.reserve(list.size());
  for (const T& item : list) a.push_back(ToValue(item));
  return a;
}
template <class T>
bool FromValue(const Value& in, std::vector<T>& out) {
  const Array* a = in.AsArray();
  if (!a) return false;
  std::vector<T> result(a->size());
  for (size_t i = 0; i < a->size(); ++i)
    if (!FromValue((*a)[i], result[i])) return false;
  out = std::move(result);
  return true;
}
template <class T>
Value ToValue(const std::optional<T>& v) {
  return v ? ToValue(*v) : Value();
}
template <class T>
bool FromValue(const Value& in, std::optional<T>& out) {
  if (in.IsNull()) {
    out.reset();
    return true;
  }
  T value{};
  if (!FromValue(in, value)) return false;
  out = std::move(value);
  return true;
}

// Maps are written as objects whose member names are the keys as text.
std::string KeyText(int64_t key);
bool KeyFrom(const std::string& text, int64_t& key);
template <class K, class V, class C, class A>
Value ToValue(const std::map<K, V, C, A>& map) {
  Object o;
  for (const auto& [k, v] : map) {
    if constexpr (std::is_convertible_v<K, std::string>)
      o.emplace_back(std::string(k), ToValue(v));
    else
      o.emplace_back(KeyText(static_cast<int64_t>(k)), ToValue(v));
  }
  return o;
}
template <class K, class V, class C, class A>
bool FromValue(const Value& in, std::map<K, V, C, A>& out) {
  const Object* o = in.AsObject();
  if (!o) return false;
  std::map<K, V, C, A> result;
  for (const auto& [name, v] : *o) {
    V value{};
    if (!FromValue(v, value)) return false;
    if constexpr (std::is_convertible_v<std::string, K>) {
      result[name] = std::move(value);
    } else {
      int64_t key = 0;
      if (!KeyFrom(name, key)) return false;
      result[static_cast<K>(key)] = std::move(value);
    }
  }
  out = std::move(result);
  return true;
}

// The visitor that a record's Describe sees: it either reads each named
// member into the field (a missing member keeps the field's default; a member
// of the wrong type fails the whole record) or writes the field as a member.
class Fields {
 public:
  static Fields Reader(const Object& source) { return Fields(&source, nullptr); }
  static Fields Writer(Object& target) { return Fields(nullptr, &target); }

  bool IsReading() const { return m_Source != nullptr; }
  bool Failed() const { return m_Failed; }
  const std::string& FailedMember() const { return m_FailedMember; }

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (m_Target) {
      m_Target->emplace_back(std::string(name), ToValue(field));
      return;
    }
    if (m_Failed) return;
    const Value* v = Lookup(name);
    if (!v) return;
    if constexpr (!std::is_same_v<T, Value>) {
      // null stands for "no object" in the stored form; a plain field keeps
      // its default, an optional or a record reads it as absent.
      if (v->IsNull() && !IsNullable<T>()) return;
    }
    if (!FromValue(*v, field)) Fail(name);
  }

 private:
  Fields(const Object* source, Object* target) : m_Source(source), m_Target(target) {}
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};
  template <class T>
  static constexpr bool IsNullable() {
    return IsOptional<T>::value;
  }
  const Value* Lookup(std::string_view name) const;
  void Fail(std::string_view name);

  const Object* m_Source;
  Object* m_Target;
  bool m_Failed = false;
  std::string m_FailedMember;
};

template <Describable T>
Value ToValue(const T& record) {
  Object o;
  Fields f = Fields::Writer(o);
  const_cast<T&>(record).Describe(f);
  return o;
}
template <Describable T>
bool FromValue(const Value& in, T& out) {
  const Object* o = in.AsObject();
  if (!o) return false;
  T result = out;
  Fields f = Fields::Reader(*o);
  result.Describe(f);
  if (f.Failed()) return false;
  out = std::move(result);
  return true;
}

struct WriteOptions {
  bool omitDefaults = false;  // leave out members equal to a new record's
  int indent = -1;            // -1: compact
};

// Reads a record from text. Gives no record for unreadable text or a member
// of the wrong type; `error` then says why.
template <class T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
  std::optional<Value> v = Value::Parse(text, error);
  if (!v) return std::nullopt;
  T out{};
  if (!FromValue(*v, out)) {
    if (error) *error = "a member has the wrong type";
    return std::nullopt;
  }
  return out;
}

Object OmitDefaults(Object written, const Object& defaults);

template <class T>
std::string Write(const T& record, WriteOptions options = {}) {
  Value v = ToValue(record);
  if constexpr (Describable<T>) {
    if (options.omitDefaults) v = OmitDefaults(std::move(*v.AsObject()), *ToValue(T{}).AsObject());
  }
  return v.Dump(options.indent);
}

}  // namespace json
