#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace json {
namespace {

// Arrays and objects nested deeper than this make a text unreadable. Records
// and level files nest a handful of levels; the bound keeps a hostile text
// from exhausting the stack of the reader, the copier or the destructor.
constexpr int kMaxDepth = 32;

// Finds how deeply a text nests, stopping at the first level past the bound.
// Brackets inside strings don't count; the parser judges everything else.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Value FromLibrary(const nlohmann::ordered_json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
      return j.get<int64_t>();
    case nlohmann::json::value_t::number_unsigned:
      return static_cast<int64_t>(j.get<uint64_t>());
    case nlohmann::json::value_t::number_float:
      return j.get<double>();
    case nlohmann::json::value_t::string:
      return j.get<std::string>();
    case nlohmann::json::value_t::array: {
      Array a;
      a.reserve(j.size());
      for (const auto& item : j) a.push_back(FromLibrary(item));
      return a;
    }
    case nlohmann::json::value_t::object: {
      Object o;
      o.reserve(j.size());
      for (const auto& [k, v] : j.items()) o.emplace_back(k, FromLibrary(v));
      return o;
    }
    default:
      return nullptr;
  }
}

std::string FormatNumber(double v, bool single) {
  if (!std::isfinite(v)) return "0.0";
  std::string text = single ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

// Writes a JSON string. Bytes that are not UTF-8 become U+FFFD, so what is
// written is always valid JSON text, whatever a stored value or a file held.
void Escape(std::string& out, const std::string& s) {
  out += '"';
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      size_t n = Utf8Length(s, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(s, i, n);
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += static_cast<char>(c);
    }
  }
  out += '"';
}

void DumpTo(std::string& out, const Value& v, int indent, int depth) {
  auto newline = [&](int d) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * d), ' ');
  };
  switch (v.GetKind()) {
    case Value::Kind::Null:
      out += "null";
      return;
    case Value::Kind::Bool:
      out += *v.AsBool() ? "true" : "false";
      return;
    case Value::Kind::Int:
      out += std::to_string(*v.AsInt());
      return;
    case Value::Kind::Float:
      out += FormatNumber(*v.AsDouble(), v.IsSingle());
      return;
    case Value::Kind::String:
      Escape(out, *v.AsString());
      return;
    case Value::Kind::Array: {
      const Array& a = *v.AsArray();
      out += '[';
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        DumpTo(out, a[i], indent, depth + 1);
      }
      if (!a.empty()) newline(depth);
      out += ']';
      return;
    }
    case Value::Kind::Object: {
      const Object& o = *v.AsObject();
      out += '{';
      for (size_t i = 0; i < o.size(); ++i) {
        if (i) out += ',';
        newline(depth + 1);
        Escape(out, o[i].first);
        out += indent < 0 ? ":" : ": ";
        DumpTo(out, o[i].second, indent, depth + 1);
      }
      if (!o.empty()) newline(depth);
      out += '}';
      return;
    }
  }
}

}  // namespace

size_t Utf8Length(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  auto tail = [&](size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
  unsigned c = byte(i);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return tail(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    unsigned c1 = byte(i + 1);
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F)) return 0;
    return tail(i + 1) && tail(i + 2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned c1 = byte(i + 1);
    if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F)) return 0;
    return tail(i + 1) && tail(i + 2) && tail(i + 3) ? 4 : 0;
  }
  return 0;
}

std::optional<bool> Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&m_Data)) return *b;
  return std::nullopt;
}
std::optional<int64_t> Value::AsInt() const {
  if (auto* i = std::get_if<int64_t>(&m_Data)) return *i;
  if (auto* d = std::get_if<double>(&m_Data)) {
    if (std::isfinite(*d) && std::floor(*d) == *d && std::fabs(*d) < 9.2e18) return static_cast<int64_t>(*d);
  }
  return std::nullopt;
}
std::optional<double> Value::AsDouble() const {
  if (auto* d = std::get_if<double>(&m_Data)) return *d;
  if (auto* i = std::get_if<int64_t>(&m_Data)) return static_cast<double>(*i);
  return std::nullopt;
}
const std::string* Value::AsString() const { return std::get_if<std::string>(&m_Data); }
const Array* Value::AsArray() const { return std::get_if<Array>(&m_Data); }
Array* Value::AsArray() { return std::get_if<Array>(&m_Data); }
const Object* Value::AsObject() const { return std::get_if<Object>(&m_Data); }
Object* Value::AsObject() { return std::get_if<Object>(&m_Data); }

const Value* Value::Find(std::string_view name) const {
  const Object* o = AsObject();
  if (!o) return nullptr;
  for (const auto& [k, v] : *o)
    if (k == name) return &v;
  return nullptr;
}

void Value::Set(std::string_view name, Value v) {
  if (!AsObject()) m_Data = Object{};
  Object& o = *AsObject();
  for (auto& [k, old] : o) {
    if (k == name) {
      old = std::move(v);
      return;
    }
  }
  o.emplace_back(std::string(name), std::move(v));
}

std::optional<Value> Value::Parse(std::string_view text, std::string* error) {
  if (NestsTooDeep(text)) {
    if (error) *error = fmt::format("nested more than {} levels deep", kMaxDepth);
    return std::nullopt;
  }
  try {
    return FromLibrary(nlohmann::ordered_json::parse(text.begin(), text.end()));
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Value::Dump(int indent) const {
  std::string out;
  DumpTo(out, *this, indent, 0);
  return out;
}

Value ToValue(bool v) { return Value(v); }
Value ToValue(int32_t v) { return Value(int64_t{v}); }
Value ToValue(int64_t v) { return Value(v); }
Value ToValue(float v) { return Value(v); }
Value ToValue(double v) { return Value(v); }
Value ToValue(const std::string& v) { return Value(v); }
Value ToValue(const DateTime& v) { return Value(v.ToIso()); }

bool FromValue(const Value& in, bool& out) {
  auto b = in.AsBool();
  if (!b) return false;
  out = *b;
  return true;
}
bool FromValue(const Value& in, int32_t& out) {
  auto i = in.AsInt();
  if (!i || *i < INT32_MIN || *i > INT32_MAX) return false;
  out = static_cast<int32_t>(*i);
  return true;
}
bool FromValue(const Value& in, int64_t& out) {
  auto i = in.AsInt();
  if (!i) return false;
  out = *i;
  return true;
}
bool FromValue(const Value& in, float& out) {
  auto d = in.AsDouble();
  if (!d) return false;
  out = static_cast<float>(*d);
  return true;
}
bool FromValue(const Value& in, double& out) {
  auto d = in.AsDouble();
  if (!d) return false;
  out = *d;
  return true;
}
bool FromValue(const Value& in, std::string& out) {
  const std::string* s = in.AsString();
  if (!s) return false;
  out = *s;
  return true;
}
bool FromValue(const Value& in, DateTime& out) {
  const std::string* s = in.AsString();
  if (!s) return false;
  auto d = DateTime::ParseIso(*s);
  if (!d) return false;
  out = *d;
  return true;
}

std::string KeyText(int64_t key) { return std::to_string(key); }
bool KeyFrom(const std::string& text, int64_t& key) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
  return ec == std::errc() && ptr == text.data() + text.size();
}

const Value* Fields::Lookup(std::string_view name) const {
  for (const auto& [k, v] : *m_Source)
    if (k == name) return &v;
  return nullptr;
}

void Fields::Fail(std::string_view name) {
  m_Failed = true;
  m_FailedMember = std::string(name);
}

Object OmitDefaults(Object written, const Object& defaults) {
  Object out;
  for (size_t i = 0; i < written.size(); ++i) {
    bool same = i < defaults.size() && defaults[i].first == written[i].first &&
                defaults[i].second == written[i].second;
    if (!same) out.push_back(std::move(written[i]));
  }
  return out;
}

}  // namespace json
