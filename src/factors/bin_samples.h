#pragma once
// The bin sample store: the emission modification factor of every single
// test run behind each bin, which the Monte Carlo ranges draw from.

#include "factors/bins.h"
#include "factors/table_types.h"

namespace factors {

// Collects the samples of every bin from the test runs. The counts of bins 0
// to 45 are cleared first; samples beyond a count and the series links stay.
// Each run is matched against translation rows 1 to 81 by site name (trailing
// blanks ignored): it goes to the bin of the last row of its site and takes
// the factor of the last row that gives one, by the row's kind as the bin
// listing forms it. A run whose factor is not above 0, or whose bin lies
// outside the store, gives no sample. A bin keeps at most 20: a 21st or later
// sample replaces the 20th.
void binsamples(const database::Tables& tables, EfSamples& efsamples);

// Sets the series link (column 21) of the eight series bins to the bin of
// their first control: 10 to 1, 11 to 4, 12 to 7, 19 to 13, 20 to 14, 33 and
// 36 to 21, 38 to 24. No other link is written.
void set_series_links(EfSamples& efsamples);

}  // namespace factors
