#pragma once

#include "platform/runtime/runtime.h"

/// The single race.
namespace brimwald {

void rm_pista(Runtime& runtime);
void rm_resultados(Runtime& runtime);

}  // namespace brimwald
