#pragma once
// Find, filter, project and order arrays through small handlers. The
// ordering is the plain pairwise exchange sort, so equal keys may change
// their relative order; keys are computed anew at every comparison.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace CollectionHelper {

template <class T>
using FindHandler = std::function<bool(const T&)>;
template <class T, class K>
using SelectHandler = std::function<K(const T&)>;

template <class T>
std::optional<T> Find(const std::vector<T>& array, const FindHandler<T>& handler) {
  for (const T& item : array)
    if (handler(item)) return item;
  return std::nullopt;
}

// None (not an empty array) when nothing matches.
template <class T>
std::optional<std::vector<T>> FindAll(const std::vector<T>& array, const FindHandler<T>& handler) {
  std::vector<T> out;
  for (const T& item : array)
    if (handler(item)) out.push_back(item);
  if (out.empty()) return std::nullopt;
  return out;
}

template <class T, class K>
std::vector<K> Select(const std::vector<T>& array, const SelectHandler<T, K>& handler) {
  std::vector<K> out;
  out.reserve(array.size());
  for (const T& item : array) out.push_back(handler(item));
  return out;
}

template <class T, class K>
void OrderBy(std::vector<T>& array, const SelectHandler<T, K>& key) {
  for (size_t i = 0; i + 1 < array.size(); ++i)
    for (size_t j = i + 1; j < array.size(); ++j)
      if (key(array[j]) < key(array[i])) std::swap(array[i], array[j]);
}

template <class T, class K>
void OrderByDescending(std::vector<T>& array, const SelectHandler<T, K>& key) {
  for (size_t i = 0; i + 1 < array.size(); ++i)
    for (size_t j = i + 1; j < array.size(); ++j)
      if (key(array[i]) < key(array[j])) std::swap(array[i], array[j]);
}

}  // namespace CollectionHelper
