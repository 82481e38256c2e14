#pragma once
// A map that enumerates in insertion order, where removing an entry frees its
// place and the next insertion takes the most recently freed place. Goal
// order, preset faces and the deal-in order depend on exactly this, so the
// board's maps use it instead of a hash map's unspecified order.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>>
class InsertionMap {
 public:
  struct Slot {
    K key{};
    V value{};
    bool used = false;
  };

  template <class SlotT>
  class Iter {
   public:
    Iter(SlotT* at, SlotT* end) : m_At(at), m_End(end) { Skip(); }
    SlotT& operator*() const { return *m_At; }
    SlotT* operator->() const { return m_At; }
    Iter& operator++() {
      ++m_At;
      Skip();
      return *this;
    }
    bool operator!=(const Iter& o) const { return m_At != o.m_At; }

   private:
    void Skip() {
      while (m_At != m_End && !m_At->used) ++m_At;
    }
    SlotT* m_At;
    SlotT* m_End;
  };

  Iter<Slot> begin() { return {m_Slots.data(), m_Slots.data() + m_Slots.size()}; }
  Iter<Slot> end() { return {m_Slots.data() + m_Slots.size(), m_Slots.data() + m_Slots.size()}; }
  Iter<const Slot> begin() const { return {m_Slots.data(), m_Slots.data() + m_Slots.size()}; }
  Iter<const Slot> end() const { return {m_Slots.data() + m_Slots.size(), m_Slots.data() + m_Slots.size()}; }

  size_t Size() const { return m_Index.size(); }
  bool Empty() const { return m_Index.empty(); }
  bool Contains(const K& key) const { return m_Index.contains(key); }

  V* Find(const K& key) {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Slots[it->second].value;
  }
  const V* Find(const K& key) const {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_Slots[it->second].value;
  }

  // Adds a new key; a key already present is left alone and false returned.
  bool Add(const K& key, V value) {
    if (m_Index.contains(key)) return false;
    size_t place = m_Slots.size();
    if (!m_Free.empty()) {
      place = m_Free.back();
      m_Free.pop_back();
    } else {
      m_Slots.emplace_back();
    }
    m_Slots[place] = Slot{key, std::move(value), true};
    m_Index.emplace(key, place);
    return true;
  }

  // Replaces the value of a present key in its place, or adds it.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return;
    }
    Add(key, std::move(value));
  }

  bool Remove(const K& key) {
    auto it = m_Index.find(key);
    if (it == m_Index.end()) return false;
    m_Slots[it->second] = Slot{};
    m_Free.push_back(it->second);
    m_Index.erase(it);
    return true;
  }

  void Clear() {
    m_Slots.clear();
    m_Free.clear();
    m_Index.clear();
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Size());
    for (const Slot& s : *this) keys.push_back(s.key);
    return keys;
  }

 private:
  std::vector<Slot> m_Slots;
  std::vector<size_t> m_Free;
  std::unordered_map<K, size_t, Hash> m_Index;
};
