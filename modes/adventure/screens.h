/*
 * Declares the functions that build the adventure's screens, each filling the runtime it is given
 * with one screen.
 */
#pragma once

#include "platform/runtime/runtime.h"

namespace brimwald {

void rm_aventura(Runtime& runtime);
void rm_selec_pers_av(Runtime& runtime);
void rm_av_titulos(Runtime& runtime);
void rm_pista_aventura(Runtime& runtime);
void rm_av_resultados(Runtime& runtime);
void rm_av_continue(Runtime& runtime);
void rm_av_final(Runtime& runtime);

}  // namespace brimwald
