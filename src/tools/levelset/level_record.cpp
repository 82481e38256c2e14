/*
 * Builds the JSON text of a level by appending to one string. WriteCompact passes the members in a
 * fixed sequence, each number with its default, and the writer decides whether a member appears at
 * all. Each member that does appear starts through Key, which handles the separators, and Finish
 * closes the object, so it must come last.
 */
#include "tools/levelset/level_record.h"

namespace levelset {
namespace {

class CompactWriter {
 public:
  void Int(const char* name, int32_t v, int32_t def) {
    if (v == def) return;
    Key(name);
    m_Out += std::to_string(v);
  }
  void List(const char* name, const std::optional<IntList>& v) {
    // An absent list and an empty one leave the same output, so a reader can't tell them apart.
    // Empty lists inside an entry list are still written, as [].
    if (!v || v->empty()) return;
    Key(name);
    Array(*v);
  }
  void Entries(const char* name, const std::optional<EntryList>& v) {
    if (!v || v->empty()) return;
    Key(name);
    m_Out += '[';
    for (size_t i = 0; i < v->size(); ++i) {
      if (i) m_Out += ',';
      Array((*v)[i]);
    }
    m_Out += ']';
  }
  void Text(const char* name, const std::optional<std::string>& v) {
    // Unlike a list, a text that is set but empty is written, as "".
    if (!v) return;
    Key(name);
    m_Out += '"';
    for (char c : *v) {
      // An unescaped quote would end the string early; a"b is written as a\"b.
      if (c == '"' || c == '\\') m_Out += '\\';
      m_Out += c;
    }
    m_Out += '"';
  }
  std::string Finish() { return m_Out + "}"; }

 private:
  void Key(const char* name) {
    // A length of 1 means only the opening brace is there, so the first member gets no comma: id 7
    // and limitTime 200 give {"id":7,"limitTime":200}.
    m_Out += m_Out.size() > 1 ? ",\"" : "\"";
    m_Out += name;
    m_Out += "\":";
  }
  void Array(const IntList& v) {
    m_Out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) m_Out += ',';
      m_Out += std::to_string(v[i]);
    }
    m_Out += ']';
  }
  std::string m_Out = "{";
};

}  // namespace

// The defaults here must agree with those a reader assumes for a missing member: a limitTime of
// 180 leaves no trace in the file. Moving a line changes the bytes of the files that hold that
// member.
std::string WriteCompact(const LevelRecord& l) {
  CompactWriter w;
  w.Int("id", l.id, 0);
  w.Int("difficulty", l.difficulty, 1);
  w.Int("limitTime", l.limitTime, 180);
  w.Int("groupCount", l.groupCount, 0);
  w.Int("from", l.from, 0);
  w.Text("fileName", l.fileName);
  w.Int("HintSize", l.HintSize, 0);
  w.Int("BombSize", l.BombSize, 0);
  w.Int("ComboSize", l.ComboSize, 0);
  w.Int("GoldFishSize", l.GoldFishSize, 0);
  w.Int("CoveredInfectionSize", l.CoveredInfectionSize, 0);
  w.Int("InfectionSize", l.InfectionSize, 0);
  w.Int("FlyCardSize", l.FlyCardSize, 0);
  w.List("valueList", l.valueList);
  w.Entries("cardList", l.cardList);
  w.Entries("targetCardPosList", l.targetCardPosList);
  w.Entries("autoClearTargetPosList", l.autoClearTargetPosList);
  w.Entries("fixedCardPosList", l.fixedCardPosList);
  w.List("containerCardPos", l.containerCardPos);
  w.Entries("goodsCardPosList", l.goodsCardPosList);
  w.Entries("coveredCardPosList", l.coveredCardPosList);
  w.Entries("multiLayerCardPosList", l.multiLayerCardPosList);
  w.Entries("upDownCardPosList", l.upDownCardPosList);
  w.Int("LimitCardTypeNum", l.LimitCardTypeNum, 36);
  w.Entries("NormalSetValueList", l.NormalSetValueList);
  w.Entries("SetOtherTargetValueList", l.SetOtherTargetValueList);
  return w.Finish() + "\n";
}

}  // namespace levelset
