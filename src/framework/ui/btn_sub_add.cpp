/*
 * Steps the number by one per tap within the limits and rewrites the label; while both limits keep
 * their default 0, a 0 stays put.
 */
#include "framework/ui/btn_sub_add.h"

#include <string>

void BtnSubAdd::OnCreate() {
  RefreshUI();
  if (BtnSubtract) BtnSubtract->onClick.Add(*this, [this] { OnBtnSubtractClick(); });
  if (BtnAdd) BtnAdd->onClick.Add(*this, [this] { OnBtnAddClick(); });
}

void BtnSubAdd::OnBtnSubtractClick() {
  if (_minNum < _num) --_num;
  RefreshUI();
}

void BtnSubAdd::OnBtnAddClick() {
  if (_num < _maxNum) ++_num;
  RefreshUI();
}

void BtnSubAdd::RefreshUI() {
  if (TextNum) TextNum->SetText(std::to_string(_num));
}
