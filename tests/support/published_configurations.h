#pragma once
// The published factors of the common pulverized-coal configurations, which
// the sample's bins are calibrated to, and the look-up of the sample's
// unit-configuration row for one of them. Shared by the tests that check the
// derived bins and the reports that print them.

#include "database/tables.h"
#include "factors/bins.h"
#include "factors/table_types.h"

namespace testsupport {

enum class Rank { bituminous, subbituminous, lignite };

// Particulate categories: 1 ESP-CS, 2 BAGHOUSE, 4 ESP-HS, 8 PARTSCRUB;
// SO2 categories: 1 WETSCRUB, 3 NONE, 5 SDA.
struct PublishedConfiguration {
    int line;
    Rank rank;
    int pm, so2;
    double published;
};

inline constexpr PublishedConfiguration kPublishedConfigurations[] = {
    {__LINE__, Rank::bituminous, 1, 3, 0.64},    {__LINE__, Rank::subbituminous, 1, 3, 0.97},
    {__LINE__, Rank::lignite, 1, 3, 1.00},       {__LINE__, Rank::bituminous, 4, 3, 0.91},
    {__LINE__, Rank::subbituminous, 4, 3, 0.94}, {__LINE__, Rank::lignite, 4, 3, 0.98},
    {__LINE__, Rank::bituminous, 2, 3, 0.10},    {__LINE__, Rank::subbituminous, 2, 3, 0.28},
    {__LINE__, Rank::lignite, 2, 3, 0.90},       {__LINE__, Rank::bituminous, 8, 3, 0.90},
    {__LINE__, Rank::subbituminous, 8, 3, 0.91}, {__LINE__, Rank::lignite, 8, 3, 0.95},
    {__LINE__, Rank::bituminous, 1, 5, 0.50},    {__LINE__, Rank::subbituminous, 1, 5, 0.65},
    {__LINE__, Rank::lignite, 1, 5, 0.95},       {__LINE__, Rank::bituminous, 2, 5, 0.02},
    {__LINE__, Rank::subbituminous, 2, 5, 0.76}, {__LINE__, Rank::lignite, 2, 5, 1.00},
    {__LINE__, Rank::bituminous, 1, 1, 0.25},    {__LINE__, Rank::subbituminous, 1, 1, 0.71},
    {__LINE__, Rank::lignite, 1, 1, 0.56},       {__LINE__, Rank::bituminous, 4, 1, 0.51},
    {__LINE__, Rank::subbituminous, 4, 1, 0.71}, {__LINE__, Rank::lignite, 4, 1, 0.60},
    {__LINE__, Rank::bituminous, 2, 1, 0.02},    {__LINE__, Rank::subbituminous, 2, 1, 0.30},
    {__LINE__, Rank::lignite, 2, 1, 0.60},       {__LINE__, Rank::bituminous, 8, 1, 0.88},
    {__LINE__, Rank::subbituminous, 8, 1, 1.00}, {__LINE__, Rank::lignite, 8, 1, 0.67},
};

inline bool of_rank(int fuel, Rank rank) {
    switch (rank) {
        case Rank::bituminous: return fuel == 102 || fuel == 203 || fuel == 206;
        case Rank::subbituminous: return fuel == 204;
        case Rank::lignite: return fuel == 205;
    }
    return false;
}

// The first unit-configuration row of a pulverized-coal boiler burning a coal
// of the configuration's rank with its controls, or 0.
inline int configuration_row(const factors::BinindexTable& binindex, const PublishedConfiguration& c) {
    for (int r = 1; r <= database::kBinRows; ++r) {
        const database::binindexrec& row = binindex(r);
        if (of_rank(row.unitfuel, c.rank) && row.unitpm == c.pm && row.unitso2 == c.so2 && row.unitboiler > 0 &&
            factors::boilertype(row.unitboiler, -1) == 0)
            return r;
    }
    return 0;
}

}  // namespace testsupport
