#pragma once
// Control modelling: how a unit's particulate and SO2 control categories
// become modelled devices with outlet-over-inlet factors per mercury species.
// An estimate runs the particulate model first and multiplies each species by
// its particulate factor and then by its SO2 factor.

#include <string>

#include "factors/table_types.h"

namespace factors {

// Outlet over inlet for each species and for the total mercury.
struct SpeciesFactors {
    float part = 0;
    float oxid = 0;
    float elem = 0;
    float total = 0;
    friend bool operator==(const SpeciesFactors&, const SpeciesFactors&) = default;
};

struct PmControl {
    SpeciesFactors factors;
    int code = 0;  // the modelled particulate category
    // Rows of the particulate group that make up the control; 0 = none.
    int device1 = 0;
    int device2 = 0;
    int device3 = 0;
    std::string note;
    std::string note2;
};

struct So2Control {
    SpeciesFactors factors;
    int code = 0;  // the modelled SO2 category
    std::string note;
    std::string note2;
};

// Models the particulate control beside the unit's SO2 control: as one device,
// a composite of two or three devices whose factors multiply field by field,
// unity (device 15) where the SO2 device counts the recovery or there is no
// control, or the coal gas process (factors of boiler/NOx row 16). The
// boiler/NOx category is accepted and not used. A category outside 0 to 30
// reads an all-zero row, as category 0 does.
[[nodiscard]] PmControl pmcontrolmodel(const EmfactorTable& emfactor, int boiler, int so2, int pm);

// Models the SO2 control given the particulate control beside it: some pairs
// are modelled as another SO2 control, and the modelled codes 2, 3, 4, 8 and 9
// become 3 with unity factors. The boiler/NOx category is accepted and not used.
[[nodiscard]] So2Control so2controlmodel(const EmfactorTable& emfactor, int boiler, int so2, int pm);

}  // namespace factors
