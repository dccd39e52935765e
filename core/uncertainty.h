// How far a point found on a paper map may lie from where it truly is: the
// ruler's reading and the map's own horizontal accuracy, both on paper,
// taken to the ground at the map's scale.
#pragma once

// What a metric ruler reads to, on paper, unless the user says otherwise.
constexpr double default_ruler_mm = 0.5;

// The horizontal accuracy of the US National Map Accuracy Standards, on
// paper: 90% of well-defined points lie within 1/30 inch at scales larger
// than 1:20,000 and within 1/50 inch at 1:20,000 and smaller. `scale` is in
// thousands (24 is 1:24,000).
double map_accuracy_mm(double scale);

// The root-sum-square of the ruler's reading `ruler_mm` and the map's
// accuracy, on the ground in metres, for map `map_number`.
double find_uncertainty_m(int map_number, double ruler_mm);

// `metres` rounded up to the whole metre, a figure that is a whole number
// but for the rounding of its arithmetic staying as it is.
long long whole_metres_up(double metres);
