#pragma once
// The one JSON line that `lumbrel-levels deal` prints for a dealt board: the
// sort that found the order, its cost, every tile with its faces in showing
// order, and the removal order the faces were dealt along.
#include <cstdint>
#include <string>

#include "board/model/level_data.h"

std::string DealReportLine(const LevelData& board, int64_t micros);
