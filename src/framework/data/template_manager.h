#pragma once
// The configuration tables' manager. Each feature reads its own table, so
// its set-up has nothing to load.
#include "framework/core/singleton.h"

class TemplateManager : public Singleton<TemplateManager> {};
