#include "shell/state.h"

int map_no = 1;
