// Datum conversions through PROJ, against a conversion worked out apart from
// it: the geocentric translation of the EPSG transformation that covers each
// point (its published parameters), between the datums' ellipsoids, with
// GeographicLib.
#include "core/datum.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <memory>
#include <string>

#include "datum/proj_converter.h"

namespace {

using GeographicLib::Geocentric;

// Names the ellipsoid apart from the datum, so that the expected values do not lean on the
// converter's own idea of which belongs to which.
enum class ellipsoid { clarke_1866, grs_80, wgs_84 };

// The constructor takes the equatorial radius and the flattening. Clarke 1866 is defined by its
// two axes, so its flattening is worked out as 1 - b/a. The statics are built once and outlive the
// calls, which keeps the returned references valid.
const Geocentric& earth(ellipsoid e) {
    static const Geocentric clarke(6378206.4, 1 - 6356583.8 / 6378206.4);
    static const Geocentric grs80(6378137, 1 / 298.257222101);
    switch (e) {
        case ellipsoid::clarke_1866: return clarke;
        case ellipsoid::grs_80: return grs80;
        default: return Geocentric::WGS84();
    }
}

// EPSG's translations from NAD 27 to WGS 84, in metres; NAD 83 to WGS 84 (1)
// is no translation at all.
struct translation {
    double dx, dy, dz;
};
constexpr translation conus_west{-8, 159, 175};  // NAD27 to WGS 84 (6), 7 m
constexpr translation conus{-8, 160, 176};       // NAD27 to WGS 84 (4), 10 m
constexpr translation alaska{-5, 135, 172};      // NAD27 to WGS 84 (7), 12 m
// Even with no shift the point still goes from one ellipsoid to another, so the arithmetic is the
// same as for the other cases.
constexpr translation none{0, 0, 0};

// One conversion with what is needed to work it out independently: both ellipsoids, the
// translation, and the sign that turns it round for the way into NAD 27.
struct datum_case {
    const char* where;
    datum from, to;
    double lat, lng;  // west-positive
    ellipsoid source, target;
    translation t;
    int sign;           // +1 from NAD 27, -1 into it
    double accuracy_m;  // the sum of the steps' accuracies
};

// A conversion between NAD 27 and NAD 83 goes by way of WGS 84, so its accuracy adds that step's 4
// m: 7 + 4 = 11 in the west, 10 + 4 = 14 in the east, 12 + 4 = 16 in Alaska. Those that start or
// end at WGS 84 carry one step's figure alone.
const datum_case cases[] = {
    {"Los Angeles", datum::nad27, datum::nad83, 34.125, 118.25, ellipsoid::clarke_1866,
     ellipsoid::grs_80, conus_west, 1, 11},
    {"Los Angeles", datum::nad83, datum::nad27, 34.125, 118.25, ellipsoid::grs_80,
     ellipsoid::clarke_1866, conus_west, -1, 11},
    {"Los Angeles", datum::nad27, datum::wgs84, 34.125, 118.25, ellipsoid::clarke_1866,
     ellipsoid::wgs_84, conus_west, 1, 7},
    {"Los Angeles", datum::wgs84, datum::nad27, 34.125, 118.25, ellipsoid::wgs_84,
     ellipsoid::clarke_1866, conus_west, -1, 7},
    {"Los Angeles", datum::wgs84, datum::nad83, 34.125, 118.25, ellipsoid::wgs_84,
     ellipsoid::grs_80, none, 1, 4},
    {"Denver", datum::nad27, datum::nad83, 39.75, 105.0, ellipsoid::clarke_1866, ellipsoid::grs_80,
     conus_west, 1, 11},
    {"Philadelphia", datum::nad27, datum::nad83, 40.0, 75.0, ellipsoid::clarke_1866,
     ellipsoid::grs_80, conus, 1, 14},
    {"Philadelphia", datum::nad83, datum::nad27, 40.0, 75.0, ellipsoid::grs_80,
     ellipsoid::clarke_1866, conus, -1, 14},
    {"Atlanta", datum::nad83, datum::nad27, 33.75, 84.4, ellipsoid::grs_80, ellipsoid::clarke_1866,
     conus, -1, 14},
    {"Anchorage", datum::nad27, datum::nad83, 61.2, 149.9, ellipsoid::clarke_1866,
     ellipsoid::grs_80, alaska, 1, 16},
    {"Anchorage", datum::wgs84, datum::nad27, 61.2, 149.9, ellipsoid::wgs_84,
     ellipsoid::clarke_1866, alaska, -1, 12},
};

struct point {
    double lat, lng;  // west-positive
};

// Works out the expected position: to earth-centred metres on the source ellipsoid, shifted by the
// translation, and back to degrees on the target one. Subtracting the same figures is the exact
// way back, so one translation serves both directions.
point translated(const datum_case& c) {
    double x, y, z, lat, lng_east, h;
    // GeographicLib counts longitude positive to the east, the tests to the west, so the sign
    // turns here and again on return. The height goes in as 0, and the one that comes out is not
    // used.
    earth(c.source).Forward(c.lat, -c.lng, 0, x, y, z);
    x += c.sign * c.t.dx;
    y += c.sign * c.t.dy;
    z += c.sign * c.t.dz;
    earth(c.target).Reverse(x, y, z, lat, lng_east, h);
    return {lat, -lng_east};
}

// In degrees, as the results are: about 0.0000028, or some 0.3 m of latitude on the ground.
constexpr double hundredth_second = 0.01 / 3600;

TEST(DatumConversion, EachDirectionWestAndEastOfTheMississippiAndInAlaska) {
    // One converter serves every case, so changing datums and directions between calls is tested
    // as well.
    std::unique_ptr<datum_converter> converter = proj_datum_converter();
    for (const datum_case& c : cases) {
        const std::string what =
            std::string(c.where) + " from " + datum_name(c.from) + " to " + datum_name(c.to);
        datum_conversion r = converter->convert(c.from, c.to, c.lat, c.lng);
        // Stops at the first failed conversion, as its coordinates would mean nothing in the
        // comparisons below.
        ASSERT_EQ(r.status, conversion_status::converted) << what << ": " << r.error;
        point expected = translated(c);
        EXPECT_NEAR(r.lat, expected.lat, hundredth_second) << what;
        EXPECT_NEAR(r.lng, expected.lng, hundredth_second) << what;
        EXPECT_DOUBLE_EQ(r.accuracy_m, c.accuracy_m) << what;
    }
}

TEST(DatumConversion, TheShiftIsRealNotNone) {
    // About 3.2" of longitude at Los Angeles: no ballpark "no shift" answer.
    datum_conversion r =
        proj_datum_converter()->convert(datum::nad27, datum::nad83, 34.125, 118.25);
    ASSERT_EQ(r.status, conversion_status::converted);
    // West is positive, so a positive difference means that the longitude grows westward.
    EXPECT_NEAR((r.lng - 118.25) * 3600, 3.21, 0.01);
}

// A point that must get no figure, and the whole message; its signed, west-positive input is shown
// with a hemisphere letter, so -0.125 reads as 0.125000 E.
struct refused_case {
    datum from, to;
    double lat, lng;
    const char* error;
};

// Only a ballpark transformation, of no stated accuracy, or one used beyond
// its area of use, would give these a figure.
const refused_case refusals[] = {
    {datum::nad27, datum::nad83, 10, 150,
     "no transformation of known accuracy from NAD 27 to NAD 83 covers 10.000000 N 150.000000 W"},
    {datum::nad83, datum::nad27, 51.5, -0.125,
     "no transformation of known accuracy from NAD 83 to NAD 27 covers 51.500000 N 0.125000 E"},
    {datum::nad27, datum::wgs84, 21.3, 157.8,
     "no transformation of known accuracy from NAD 27 to WGS 84 covers 21.300000 N 157.800000 W"},
    {datum::wgs84, datum::nad83, -33.9, -18.4,
     "no transformation of known accuracy from WGS 84 to NAD 83 covers 33.900000 S 18.400000 E"},
};

TEST(DatumConversion, NoTransformationOfKnownAccuracyIsRefusedNeverGuessed) {
    std::unique_ptr<datum_converter> converter = proj_datum_converter();
    for (const refused_case& c : refusals) {
        datum_conversion r = converter->convert(c.from, c.to, c.lat, c.lng);
        EXPECT_EQ(r.status, conversion_status::no_transformation) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

// Letter case is ignored but blanks are not: "NAD 27", the form datum_name shows, is not accepted
// as input. The variable starts as, and moves between, different datums, so each match has to
// change it for its check to pass.
TEST(DatumConversion, DatumNames) {
    datum d = datum::wgs84;
    EXPECT_TRUE(datum_named("nad27", d));
    EXPECT_EQ(d, datum::nad27);
    EXPECT_TRUE(datum_named("Wgs84", d));
    EXPECT_EQ(d, datum::wgs84);
    EXPECT_FALSE(datum_named("NAD 27", d));
    EXPECT_FALSE(datum_named("ETRS89", d));
    EXPECT_STREQ(datum_name(datum::nad83), "NAD 83");
}

}  // namespace
