#pragma once
// One line of what a saved game holds, shown on the export and the import screens.
#include <string>

#include "save/SaveCode.h"

namespace dino {

std::string SaveSummaryText(const SaveSummary& summary);

}  // namespace dino
