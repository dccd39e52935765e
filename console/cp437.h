// Code page 437, the character set of the PC text screen, and Unicode.
#pragma once

namespace con {

// The Unicode glyph that shows the code-page-437 character `c`.
char32_t cp437_glyph(unsigned char c);
// The code from 128 to 255 whose glyph is `u`, the ASCII code for printable
// ASCII, or -1 when code page 437 has no such character.
int cp437_from_unicode(char32_t u);

}  // namespace con
