#pragma once

#include "platform/runtime/runtime.h"

namespace brimwald {

// Start-up and the main menu.
void rm_idioma(Runtime& runtime);
void rm_intro(Runtime& runtime);
void rm_inicio(Runtime& runtime);
void rm_menu_principal(Runtime& runtime);

// Setting up a race.
void rm_dificultad(Runtime& runtime);
void rm_selec_personaje(Runtime& runtime);
void rm_selec_pista(Runtime& runtime);
void rm_explicacion(Runtime& runtime);

// Dialogues.
void rm_primera_vez(Runtime& runtime);
void rm_como_jugar(Runtime& runtime);

// Information.
void rm_estadisticas(Runtime& runtime);
void rm_mas(Runtime& runtime);
void rm_bios(Runtime& runtime);
void rm_creditos(Runtime& runtime);

}  // namespace brimwald
