#pragma once

#include "platform/runtime/runtime.h"

/// The challenges, in the order in which a player meets their screens.
namespace brimwald {

void rm_d_desafio(Runtime& runtime);
void rm_d_bg(Runtime& runtime);
void rm_d_explicacion(Runtime& runtime);
void rm_pista_desafio(Runtime& runtime);
void rm_d_resultados(Runtime& runtime);
void rm_d_continue(Runtime& runtime);

}  // namespace brimwald
