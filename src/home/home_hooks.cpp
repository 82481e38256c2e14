/*
 * Gives every caller the same hook table, built on first use.
 */
#include "home/home_hooks.h"

HomeHooks& HomeHooks::Get() {
  static HomeHooks hooks;
  return hooks;
}
