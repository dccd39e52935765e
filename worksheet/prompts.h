// The prompts on the command line that collect every value the user types,
// and the resets that put placeholders back into the output fields.
#pragma once

// The corner kind: map or tick corner.
void se();
// The SE corner's latitude and longitude.
void get_se_lat_lng();
// The location's latitude and longitude.
void get_loc_lat_lng();
// The OVER and then the UP distance. False when a distance was out of its
// range and refused: the values entered before it then stay as they were.
bool get_loc_dist();

// Placeholders into the UP and OVER fields, or into the location fields.
void clr_dist_data();
void clr_loc_lat_lng();
// The same placeholders into the template alone, the screen untouched.
void clr_dist_template();
void clr_loc_template();
