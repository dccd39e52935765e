// The line editor: one entry typed on the command line.
#pragma once

// Reads up to `limit` characters into `inputs` (limit + 1 bytes or more),
// echoing them at the cursor; Backspace rubs out, Enter ends, Esc empties
// the entry, a full field rings the bell. On return `inputs` holds exactly
// `limit` characters, the ones kept and then blanks, and a terminator.
void get_kybrd(char* inputs, int limit);
