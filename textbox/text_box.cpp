#include "textbox/text_box.h"

#include "state/global.h"

namespace brimwald {

void obj_LOADTEST::on_create() { global().fnt_textbox = {Picture::spr_font_textbox, 1}; }

void open_dialogue(Runtime& /*runtime*/, Dialogue /*dialogue*/) {}

}  // namespace brimwald
