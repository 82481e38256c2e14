#pragma once
// A number stepper: minus button, number, plus button, within a minimum and
// a maximum. Writing Num directly stores the value unclamped. The level
// generator's panel owns it.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "framework/ui/text_base.h"

class BtnSubAdd : public Component {
 public:
  Ref<Node> Content;
  Ref<Button> BtnSubtract;
  Ref<TextBase> TextNum;
  Ref<Button> BtnAdd;

  int MinNum() const { return _minNum; }
  void SetMinNum(int v) { _minNum = v; }
  int MaxNum() const { return _maxNum; }
  void SetMaxNum(int v) { _maxNum = v; }
  int Num() const { return _num; }
  void SetNum(int v) {
    _num = v;
    RefreshUI();
  }

  void OnCreate() override;
  void OnBtnSubtractClick();
  void OnBtnAddClick();
  void RefreshUI();

 private:
  int _minNum = 0;
  int _maxNum = 0;
  int _num = 0;
};
