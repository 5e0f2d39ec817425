#pragma once

#include "platform/runtime/runtime.h"

/// The cups: the choice, then four times a race and its standings, then trophy and podium.
namespace brimwald {

void rm_selec_copa(Runtime& runtime);
void rm_cp_pista(Runtime& runtime);
void rm_cp_res_parciales(Runtime& runtime);
void rm_cp_res_final(Runtime& runtime);

}  // namespace brimwald
