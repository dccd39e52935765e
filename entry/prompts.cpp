/*
 * Overwrites the worksheet's distance and location fields with placeholder text, each table giving
 * positions and texts to one shared writer.
 */
#include "entry/prompts.h"

#include <cstddef>

#include "console/console.h"

namespace {

struct field_text {
    int col, row;
    const char* text;
};

constexpr field_text dist_placeholders[] = {{53, 13, "##.##"}, {63, 17, "##.##"}};
// The leading blank keeps both texts nine cells wide, so a hundreds digit gets erased.
constexpr field_text loc_placeholders[] = {{55, 4, " dd mm ss"}, {55, 5, "ddd mm ss"}};

template <std::size_t n>
void write_fields(const field_text (&fields)[n]) {
    for (const field_text& f : fields) {
        con::gotoxy(f.col, f.row);
        con::printf("%s", f.text);
    }
}

}  // namespace

void se() {}
void get_se_lat_lng() {}
void get_loc_lat_lng() {}
bool get_loc_dist() { return true; }

void clr_dist_data() { write_fields(dist_placeholders); }
void clr_loc_lat_lng() { write_fields(loc_placeholders); }
