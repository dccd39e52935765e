// The worksheet's state, global for the whole run.
#pragma once

// The selected map, 1 to 7.
extern int map_no;
