#!/usr/bin/env python3
"""Writes the synthetic sample data set of Quentar.

The sample data set stands in for the raw exports that the maintainer imports
(unit characteristics, quarterly mercury analyses, monthly fuel use, emission
test summaries, bin tables, per-bin factors, coal suppliers, method-2 factors)
and for the state list states.prn.  Nothing in it is real: plants, owners,
units, analyses and tests come from a pseudo-random generator with a fixed
seed, tuned so that the national aggregates match the published figures for
1999 (about 1,140 units at about 460 plants, about 770 million dry short tons
of coal holding about 75 short tons of mercury, bin factors centred on the
measured emission modification factors).

Usage:  python3 tools/make_sample.py [output folder]      (default data/sample)

The output is the same, byte for byte, on every run.  The script prints a
summary with a self-check and writes EXPECTED.txt, the figures that the
importer and factor tests compare with.  Python 3 standard library only.
"""

import math
import os
import random
import sys

YEAR = 1999

# ---------------------------------------------------------------------------
# Pseudo-random numbers.  Only random() of the Mersenne Twister is used, so the
# stream does not depend on how a Python version implements its helpers.
# ---------------------------------------------------------------------------


class Rng:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.spare = None

    def u(self, a=0.0, b=1.0):
        return a + (b - a) * self.r.random()

    def below(self, n):
        """Whole number 0 .. n - 1."""
        k = int(self.r.random() * n)
        return min(k, n - 1)

    def between(self, a, b):
        """Whole number a .. b."""
        return a + self.below(b - a + 1)

    def chance(self, p):
        return self.r.random() < p

    def normal(self):
        if self.spare is not None:
            z, self.spare = self.spare, None
            return z
        while True:
            a = self.r.random()
            if a > 1e-300:
                break
        b = self.r.random()
        rad = math.sqrt(-2.0 * math.log(a))
        self.spare = rad * math.sin(2.0 * math.pi * b)
        return rad * math.cos(2.0 * math.pi * b)

    def lognormal_gsd(self, gsd):
        """Factor with geometric mean 1 and the given geometric standard deviation."""
        return math.exp(math.log(gsd) * self.normal())

    def pick(self, items):
        return items[self.below(len(items))]

    def weighted(self, pairs):
        """pairs: list of (item, weight); weights need not add up to 1."""
        total = sum(w for _, w in pairs)
        x = self.r.random() * total
        for item, w in pairs:
            if x < w:
                return item
            x -= w
        return pairs[-1][0]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]


# ---------------------------------------------------------------------------
# Code tables.  The fuel names register in the order of first appearance, so
# the analysis export opens with one analysis of each of fuels 1 to 12; fuel 13
# comes with the first "nothing burned" month of the fuel-use export.
# ---------------------------------------------------------------------------

FUEL_NAMES = [
    None,
    "HIGH SULFUR BITUMINOUS",   # 1
    "NONE",                     # 2  partner of a fuel burned alone
    "BITUMINOUS",               # 3
    "SUBBITUMINOUS",            # 4
    "LIGNITE",                  # 5
    "LOW SULFUR BITUMINOUS",    # 6
    "PETROLEUM COKE",           # 7
    "WASTE BITUMINOUS",         # 8
    "WASTE SUBBITUMINOUS",      # 9
    "ANTHRACITE",               # 10
    "WASTE ANTHRACITE",         # 11
    "TIRES",                    # 12
    "NOTHING BURNED",           # 13
]
NOTHING = 13

# Supplemental fuels of the unit export; they register after the 13 above.
SUPPLEMENTAL = [("", 52), ("NO. 2 FUEL OIL", 30), ("NATURAL GAS", 13),
                ("NO. 6 FUEL OIL", 3), ("WOOD", 2)]


# The fuel codes that units burn and what stands behind them: the two fuel
# numbers, the coal family that decides the bins, the dry heating value
# (Btu/lb), the mass share of the second fuel.
CODES = {
    102: dict(a=1, b=2, family="bit", hhv=12900.0),
    203: dict(a=3, b=2, family="bit", hhv=13300.0),
    206: dict(a=6, b=2, family="bit", hhv=13500.0),
    204: dict(a=4, b=2, family="sub", hhv=12050.0),
    205: dict(a=5, b=2, family="lig", hhv=10000.0),
    208: dict(a=8, b=2, family="wbit", hhv=8800.0),
    209: dict(a=9, b=2, family="wsub", hhv=9200.0),
    210: dict(a=10, b=2, family="anth", hhv=12600.0),
    211: dict(a=11, b=2, family="want", hhv=7600.0),
    212: dict(a=12, b=2, family="tire", hhv=15000.0),
    304: dict(a=4, b=3, family="blend", hhv=12500.0),
    307: dict(a=3, b=7, family="bpc", hhv=13700.0),
    308: dict(a=3, b=8, family="bwb", hhv=11900.0),
    407: dict(a=4, b=7, family="spc", hhv=12600.0),
}

# Names of the fuels of a code as the exports write them (first, second).
def code_names(code):
    c = CODES[code]
    if code == 304:
        return FUEL_NAMES[4], FUEL_NAMES[3]
    if code == 407:
        return FUEL_NAMES[4], FUEL_NAMES[7]
    return FUEL_NAMES[c["a"]], FUEL_NAMES[c["b"]]


SHORT = {1: "Bit HS", 3: "Bit", 4: "Subbit", 5: "Lig", 6: "Bit LS", 7: "PetCoke",
         8: "W Bit", 9: "W SBit", 10: "Anth", 11: "W Anth", 12: "Tires"}

# Boiler/NOx categories (group 0), registered in this order by the unit export.
BOILER_CATS = [None,
               "PC-WALL/NOX", "FBC/NONOX/SNCR", "PC-WALL/NONOX", "STOKER/NONOX",
               "STOKER/NOX", "FBC/NONOX", "CYCLONE/NOX", "PC-TANG/NONOX",
               "PC-TANG/NOX", "CYCLONE/NONOX", "CYCLONE/NONOX/SNCR", "PC-CELL/NOX",
               "PC-WALL/NONOX/SCR", "FBC/NOX", "ARCH/NONOX/SNCR", "SPREADER/NOX",
               "STOKER/NOX/SNCR", "STOKER/NONOX/SNCR", "PC-TANG/NOX/SCR",
               "PC-WALL/NONOX/SNCR", "CYCLONE/NONOX/SCR", "COAL GAS",
               "PC-TANG/NOX/SNCR", "PC-TANG/NONOX/SNCR", "PC-CELL/NONOX"]
# Particulate control categories (group 2).
PM_CATS = [None,
           "ESP-CS", "BAGHOUSE", "MECH/BAGHOUSE", "ESP-HS", "ESP-CS/BAGHOUSE",
           "MECH", "MECH/ESP-CS", "PARTSCRUB", "PARTSCRUB/ESP-CS",
           "MECH/PARTSCRUB", "MECH/BAGHOUSE/ESP-HS", "ESP-HS/ESP-CS",
           "ESP-HS/BAGHOUSE", "ESP-CS/ESP-CS", "NONE", "COAL GAS"]
# SO2 control categories (group 1); the import adds SDAESP and SORBESP as 11, 12.
SO2_CATS = [None,
            "WETSCRUB", "COMP COAL", "NONE", "LIMESTONE INJ", "SDA", "DRYSCRUB",
            "WETSCRUB/COMP COAL", "GAS CLEANUP", "DUCT INJ", "SORB INJ",
            "SDAESP", "SORBESP"]

# Boiler kind and NOx of each boiler/NOx category (as the factor engine reads them).
def boiler_kind(cat):
    if cat in (7, 10, 11, 21):
        return "cyclone"
    if cat in (4, 5, 16, 17, 18):
        return "stoker"
    if cat in (2, 6, 14):
        return "fbc"
    if cat == 22:
        return "gas"
    return "pc"


def nox_index(cat):
    table = {1: 0, 5: 0, 7: 0, 9: 0, 12: 0, 14: 0, 16: 0, 19: 1, 17: 2, 23: 2,
             3: 3, 4: 3, 6: 3, 8: 3, 10: 3, 13: 4, 21: 4, 2: 5, 11: 5, 15: 5,
             18: 5, 20: 5, 24: 5}
    x = table.get(cat, 3)
    return {4: 1, 5: 2}.get(x, x)


# Reported names (as the plants write them) by category.
REPORTED_BOILER = {
    "pc-wall": ["DRY BOTTOM WALL-FIRED", "OPPOSED WALL-FIRED", "WET BOTTOM WALL-FIRED"],
    "pc-tang": ["DRY BOTTOM TANGENTIAL", "TANGENTIAL CORNER-FIRED"],
    "pc-cell": ["CELL BURNER"],
    "arch": ["ARCH-FIRED"],
    "cyclone": ["CYCLONE", "WET BOTTOM CYCLONE"],
    "stoker": ["SPREADER STOKER", "TRAVELING GRATE STOKER", "CHAIN GRATE STOKER"],
    "fbc": ["CIRCULATING FLUIDIZED BED", "BUBBLING FLUIDIZED BED"],
    "gas": ["INTEGRATED GASIFICATION COMBINED CYCLE"],
}
REPORTED_NOX = {
    "nox": ["LOW NOX BURNERS", "OVERFIRE AIR", "LOW NOX BURNERS WITH OVERFIRE AIR",
            "LOW NOX CONCENTRIC FIRING"],
    "none": ["NONE"],
    "scr": ["SELECTIVE CATALYTIC REDUCTION"],
    "sncr": ["SELECTIVE NONCATALYTIC REDUCTION"],
    "gas": ["STEAM INJECTION"],
}
REPORTED_SO2 = {
    1: ["WET LIMESTONE", "WET LIME", "MAGNESIUM OXIDE", "DUAL ALKALI"],
    2: ["COMPLIANCE COAL"], 3: ["NONE"], 4: ["FLUIDIZED BED LIMESTONE"],
    5: ["SPRAY DRYER LIME"], 6: ["DRY LIME SCRUBBER"],
    7: ["WET LIMESTONE WITH COMPLIANCE COAL"], 8: ["ACID GAS REMOVAL"],
    9: ["DUCT SORBENT INJECTION"], 10: ["DRY SORBENT INJECTION"],
}
REPORTED_PM = {
    1: ["ELECTROSTATIC PRECIPITATOR COLD SIDE", "ESP COLD SIDE"],
    2: ["FABRIC FILTER REVERSE AIR", "FABRIC FILTER PULSE JET"],
    3: ["MULTICYCLONE WITH FABRIC FILTER"], 4: ["ELECTROSTATIC PRECIPITATOR HOT SIDE"],
    5: ["ESP COLD SIDE WITH FABRIC FILTER"], 6: ["MECHANICAL COLLECTOR", "MULTICYCLONE"],
    7: ["MULTICYCLONE WITH ESP COLD SIDE"], 8: ["VENTURI SCRUBBER", "PARTICULATE SCRUBBER"],
    9: ["VENTURI SCRUBBER WITH ESP"], 10: ["MULTICYCLONE WITH VENTURI SCRUBBER"],
    11: ["MULTICYCLONE FABRIC FILTER ESP HOT SIDE"], 12: ["ESP HOT SIDE WITH ESP COLD SIDE"],
    13: ["ESP HOT SIDE WITH FABRIC FILTER"], 14: ["TWO ESP COLD SIDE IN SERIES"],
    15: ["NONE"], 16: ["SYNGAS PARTICULATE REMOVAL"],
}

# ---------------------------------------------------------------------------
# States: code and region (states.prn, in the order the state reports list
# them), and the fleet of each state.
# ---------------------------------------------------------------------------

STATES = [("AL", 4), ("AK", 10), ("AZ", 9), ("AR", 6), ("CA", 9), ("CO", 8),
          ("CT", 1), ("DE", 3), ("DC", 3), ("FL", 4), ("GA", 4), ("HI", 9),
          ("ID", 10), ("IL", 5), ("IN", 5), ("IA", 7), ("KS", 7), ("KY", 4),
          ("LA", 6), ("ME", 1), ("MD", 3), ("MA", 1), ("MI", 5), ("MN", 5),
          ("MS", 4), ("MO", 7), ("MT", 8), ("NE", 7), ("NV", 9), ("NH", 1),
          ("NJ", 2), ("NM", 6), ("NY", 2), ("NC", 4), ("ND", 8), ("OH", 5),
          ("OK", 6), ("OR", 10), ("PA", 3), ("RI", 1), ("SC", 4), ("SD", 8),
          ("TN", 4), ("TX", 6), ("UT", 8), ("VT", 1), ("VA", 3), ("WA", 10),
          ("WV", 3), ("WI", 5), ("WY", 8), ("PR", 2), ("VI", 2)]
STATE_ORDER = {c: i for i, (c, _) in enumerate(STATES)}

# Approximate centre of each state (latitude, longitude) for the plant positions.
CENTRE = {"AL": (32.8, -86.8), "AK": (64.0, -149.0), "AZ": (34.3, -111.7),
          "AR": (34.9, -92.4), "CO": (39.0, -105.5), "CT": (41.6, -72.7),
          "DE": (39.0, -75.5), "FL": (28.6, -82.4), "GA": (32.7, -83.4),
          "HI": (21.3, -158.0), "IL": (40.0, -89.2), "IN": (39.9, -86.3),
          "IA": (42.1, -93.5), "KS": (38.5, -98.4), "KY": (37.5, -85.3),
          "LA": (31.1, -92.0), "MD": (39.0, -76.8), "MA": (42.3, -71.8),
          "MI": (43.3, -84.5), "MN": (45.7, -93.9), "MS": (32.7, -89.7),
          "MO": (38.5, -92.5), "MT": (46.9, -110.4), "NE": (41.5, -99.8),
          "NV": (39.3, -116.6), "NH": (43.7, -71.6), "NJ": (40.2, -74.7),
          "NM": (34.4, -106.1), "NY": (42.9, -75.5), "NC": (35.6, -79.4),
          "ND": (47.5, -100.5), "OH": (40.3, -82.8), "OK": (35.6, -97.5),
          "OR": (44.0, -120.5), "PA": (40.9, -77.8), "SC": (33.9, -80.9),
          "SD": (44.4, -100.2), "TN": (35.9, -86.4), "TX": (31.5, -98.5),
          "UT": (39.3, -111.7), "VA": (37.5, -78.8), "WA": (47.4, -120.5),
          "WV": (38.6, -80.6), "WI": (44.6, -89.9), "WY": (43.0, -107.5)}

# Fleet of a state: units, plant fuel plans (weights), and shares of the
# controls (wet FGD, spray dryer, fabric filter, hot-side ESP, particle
# scrubber, cyclone boilers), a size factor and the mean mercury of the
# bituminous and subbituminous coal it buys (ppm dry).  Plans: bit (203),
# bhs (102), bls (206), sub (204), lig (205), blend (304), bpc (307),
# spc (407), bwb (308), wbit (208), want (211), anth (210), wsub (209).
FLEET = {
    "AL": dict(units=36, mw=11500, plans={"bit": 70, "sub": 30}, fgd=0.05, hs=0.10, hgbit=0.125),
    "AK": dict(units=1, mw=100, plans={"sub": 1}, hgsub=0.05),
    "AZ": dict(units=16, mw=5500, plans={"bls": 60, "sub": 40}, fgd=0.45, ff=0.10, hs=0.12, hgbit=0.05, hgsub=0.055),
    "AR": dict(units=4, mw=3800, plans={"sub": 1}, hgsub=0.055),
    "CO": dict(units=29, mw=5000, plans={"sub": 70, "bls": 30}, ff=0.30, sda=0.10, hs=0.12, hgbit=0.06, hgsub=0.06),
    "CT": dict(units=3, mw=600, plans={"bit": 1}, hgbit=0.09),
    "DE": dict(units=6, mw=1100, plans={"bit": 1}, hgbit=0.14, fgd=0.10),
    "FL": dict(units=36, mw=9800, plans={"bit": 82, "bpc": 18}, fgd=0.12, hgbit=0.12),
    "GA": dict(units=36, mw=12500, plans={"bit": 50, "bls": 10, "sub": 40}, fgd=0.03, hgbit=0.105),
    "HI": dict(units=1, mw=180, plans={"sub": 1}),
    "IL": dict(units=61, mw=15500, plans={"bhs": 30, "sub": 60, "blend": 10}, fgd=0.10, cyc=0.35, hgbit=0.085),
    "IN": dict(units=70, mw=19500, plans={"bhs": 32, "sub": 38, "bit": 30}, fgd=0.10, cyc=0.12, hgbit=0.13),
    "IA": dict(units=40, mw=6000, plans={"sub": 88, "blend": 12}, cyc=0.2),
    "KS": dict(units=16, mw=5000, plans={"sub": 1}, fgd=0.30, cyc=0.3, ps=0.15, hgsub=0.058),
    "KY": dict(units=60, mw=14500, plans={"bhs": 25, "bit": 75}, fgd=0.08, hgbit=0.11, cyc=0.12),
    "LA": dict(units=6, mw=3300, plans={"sub": 75, "lig": 25}, hglig=0.12, hgsub=0.058),
    "MD": dict(units=17, mw=4600, plans={"bit": 1}, fgd=0.20, hgbit=0.12),
    "MA": dict(units=8, mw=1800, plans={"bit": 1}, hgbit=0.08),
    "MI": dict(units=52, mw=11500, plans={"bit": 27, "sub": 50, "blend": 23}, fgd=0.02, hgbit=0.10, cyc=0.05),
    "MN": dict(units=26, mw=5000, plans={"sub": 90, "blend": 10}, sda=0.12, ps=0.10, cyc=0.15),
    "MS": dict(units=8, mw=2400, plans={"bit": 50, "sub": 30, "lig": 20}, hglig=0.13, hgbit=0.11),
    "MO": dict(units=40, mw=10500, plans={"sub": 80, "bhs": 20}, fgd=0.05, cyc=0.45, hgbit=0.10, hgsub=0.065),
    "MT": dict(units=9, mw=2500, plans={"sub": 1}, ps=0.40, fgd=0.40, hgsub=0.075),
    "NE": dict(units=12, mw=3300, plans={"sub": 1}, hgsub=0.058, cyc=0.1),
    "NV": dict(units=8, mw=2600, plans={"bls": 1}, fgd=0.50, hgbit=0.05),
    "NH": dict(units=4, mw=600, plans={"bit": 1}, hgbit=0.08),
    "NJ": dict(units=10, mw=2300, plans={"bit": 1}, hgbit=0.12),
    "NM": dict(units=12, mw=3900, plans={"sub": 60, "bls": 40}, fgd=0.60, ps=0.20, hgbit=0.06, hgsub=0.06),
    "NY": dict(units=16, mw=3700, plans={"bit": 1}, fgd=0.10, hgbit=0.12),
    "NC": dict(units=42, mw=11500, plans={"bls": 30, "bit": 70}, hgbit=0.1),
    "ND": dict(units=14, mw=4200, plans={"lig": 1}, fgd=0.08, sda=0.15, cyc=0.55, hglig=0.095),
    "OH": dict(units=92, mw=21500, plans={"bhs": 38, "bit": 48, "sub": 14}, fgd=0.20, cyc=0.15, hgbit=0.13),
    "OK": dict(units=10, mw=5000, plans={"sub": 1}, sda=0.20, hgsub=0.055),
    "OR": dict(units=1, mw=600, plans={"sub": 1}),
    "PA": dict(units=76, mw=18500, plans={"bit": 82, "bwb": 7, "wbit": 6, "want": 3, "anth": 2}, fgd=0.15, hgbit=0.15),
    "SC": dict(units=25, mw=5800, plans={"bit": 1}, fgd=0.10, hgbit=0.09),
    "SD": dict(units=2, mw=500, plans={"sub": 1}, cyc=0.5),
    "TN": dict(units=35, mw=9500, plans={"bit": 75, "bhs": 25}, fgd=0.15, hgbit=0.12, cyc=0.2),
    "TX": dict(units=44, mw=19500, plans={"lig": 60, "sub": 40}, fgd=0.25, hglig=0.15),
    "UT": dict(units=12, mw=4500, plans={"bls": 1}, fgd=0.50, ff=0.20, hgbit=0.05),
    "VA": dict(units=30, mw=5500, plans={"bls": 30, "bit": 70}, fgd=0.05, hgbit=0.10),
    "WA": dict(units=2, mw=1400, plans={"sub": 1}),
    "WV": dict(units=47, mw=14500, plans={"bit": 77, "bhs": 20, "wbit": 3}, fgd=0.15, hgbit=0.15),
    "WI": dict(units=45, mw=6500, plans={"sub": 75, "bit": 5, "blend": 20}, cyc=0.3, hgsub=0.06),
    "WY": dict(units=20, mw=5800, plans={"sub": 1}, sda=0.20, ps=0.10, ff=0.10, hgsub=0.07),
}
CAPACITY_SCALE = 1.07     # the state capacities above add up to about 305 GW

WEST = ("WY", "MT", "CO", "UT", "AZ", "NM", "NV", "ND", "SD", "NE", "OK", "MN", "KS", "TX",
        "OR", "WA", "AK", "HI")

PLAN_CODE = {"bit": 203, "bhs": 102, "bls": 206, "sub": 204, "lig": 205,
             "blend": 304, "bpc": 307, "spc": 407, "bwb": 308, "wbit": 208,
             "want": 211, "anth": 210, "wsub": 209}

# Moisture as received (percent) of the coal a state buys, by family.
APPALACHIAN = {"AL", "CT", "DE", "FL", "GA", "MD", "MA", "NC", "NH", "NJ", "NY",
               "PA", "SC", "TN", "VA", "WV", "MI"}
WESTERN_BIT = {"AZ", "CO", "NM", "NV", "UT"}


def moisture_of(code, state):
    fam = CODES[code]["family"]
    if fam in ("sub", "spc"):
        return 27.7 if state not in ("AZ", "NM", "AK", "WA") else 14.0
    if fam == "blend":
        return 17.5
    if fam == "lig":
        return 37.0 if state == "ND" else 33.0
    if fam in ("bit", "bpc", "tire"):
        if fam == "tire":
            return 1.0
        if state in WESTERN_BIT:
            return 7.0
        if state in APPALACHIAN and code != 102:
            return 3.3
        return 7.9
    if fam in ("wbit", "bwb"):
        return 8.5
    if fam in ("want", "anth"):
        return 6.0
    if fam == "wsub":
        return 22.0
    return 8.0


# Mean mercury (ppm dry, as delivered) of a fuel code at a state's plants.
def hg_mean(code, state):
    prof = FLEET.get(state, {})
    bit = prof.get("hgbit", 0.11)
    sub = prof.get("hgsub", 0.068)
    lig = prof.get("hglig", 0.115)
    fam = CODES[code]["family"]
    if code == 102:
        return bit * 1.05
    if code == 206:
        return bit * 0.95
    if fam == "bit":
        return bit
    if fam == "sub":
        return sub
    if fam == "lig":
        return lig
    if fam == "blend":
        return 0.6 * sub + 0.4 * 0.11
    if fam == "bpc":
        return 0.85 * bit + 0.15 * 0.035
    if fam == "spc":
        return 0.8 * sub + 0.2 * 0.035
    if fam == "bwb":
        return 0.7 * bit + 0.3 * 0.46
    if fam == "wbit":
        return 0.46
    if fam == "want":
        return 0.19
    if fam == "anth":
        return 0.16
    if fam == "wsub":
        return 0.09
    if fam == "tire":
        return 0.075
    return 0.1


# ---------------------------------------------------------------------------
# Bins: configuration, code letters, the factor the test runs centre on, the
# stack speciation, and for "last control" bins the bin of the first unit.
# ---------------------------------------------------------------------------

BINS = {
    0: ("GAS", "coal gas process", 0.98, (0.01, 0.06, 0.93)),
    1: ("BCN", "bituminous PC ESP-CS", 0.64, (0.02, 0.58, 0.40)),
    2: ("BPC", "bit/pet coke PC ESP-CS", 0.60, (0.02, 0.55, 0.43)),
    3: ("BCS", "bituminous PC SNCR ESP-CS", 0.62, (0.02, 0.58, 0.40)),
    4: ("BHN", "bituminous PC ESP-HS", 0.91, (0.05, 0.48, 0.47)),
    5: ("BPN", "bituminous PC particle scrubber", 0.90, (0.02, 0.30, 0.68)),
    6: ("BCD", "bituminous PC dry sorbent ESP-CS", 0.50, (0.02, 0.40, 0.58)),
    7: ("BFN", "bituminous PC fabric filter", 0.10, (0.01, 0.25, 0.74)),
    8: ("BDF", "bituminous PC SDA fabric filter", 0.02, (0.01, 0.30, 0.69)),
    9: ("BDS", "bituminous PC SCR SDA fabric filter", 0.04, (0.01, 0.35, 0.64)),
    10: ("BCW", "bituminous PC ESP-CS wet FGD", 0.25, (0.01, 0.15, 0.84)),
    11: ("BHW", "bituminous PC ESP-HS wet FGD", 0.51, (0.01, 0.13, 0.86)),
    12: ("BFW", "bituminous PC fabric filter wet FGD", 0.02, (0.01, 0.20, 0.79)),
    13: ("SCN", "subbituminous PC ESP-CS", 0.97, (0.02, 0.23, 0.75)),
    14: ("SHN", "subbituminous PC ESP-HS", 0.94, (0.05, 0.20, 0.75)),
    15: ("SFN", "subbituminous PC fabric filter", 0.28, (0.01, 0.25, 0.74)),
    16: ("SPN", "subbituminous PC particle scrubber", 0.91, (0.02, 0.15, 0.83)),
    17: ("SDE", "subbituminous PC SDA ESP-CS", 0.65, (0.02, 0.20, 0.78)),
    18: ("SDF", "subbituminous PC SDA fabric filter", 0.76, (0.01, 0.15, 0.84)),
    19: ("SCW", "subbituminous PC ESP-CS wet FGD", 0.71, (0.01, 0.10, 0.89)),
    20: ("SHW", "subbituminous PC ESP-HS wet FGD", 0.71, (0.01, 0.10, 0.89)),
    21: ("LCN", "lignite PC ESP-CS", 1.04, (0.02, 0.13, 0.85)),
    22: ("CYP", "cyclone particle scrubber", 0.91, (0.02, 0.15, 0.83)),
    23: ("CYH", "cyclone ESP-HS", 0.90, (0.03, 0.20, 0.77)),
    24: ("CYC", "cyclone ESP-CS", 0.95, (0.03, 0.25, 0.72)),
    25: ("FBF", "FBC fabric filter", 0.05, (0.02, 0.35, 0.63)),
    26: ("STE", "stoker ESP or fabric filter", 0.60, (0.04, 0.45, 0.51)),
    27: ("FWB", "FBC waste bituminous fabric filter", 0.03, (0.02, 0.35, 0.63)),
    28: ("FLE", "FBC lignite ESP-CS", 0.40, (0.03, 0.20, 0.77)),
    29: ("FLF", "FBC lignite fabric filter", 0.10, (0.02, 0.20, 0.78)),
    30: ("FWA", "FBC waste anthracite fabric filter", 0.05, (0.02, 0.35, 0.63)),
    31: ("STD", "stoker SDA", 0.60, (0.02, 0.35, 0.63)),
    32: ("STM", "stoker mechanical collector", 0.95, (0.10, 0.50, 0.40)),
    33: ("LFN", "lignite PC ESP-CS fabric filter", 0.90, (0.01, 0.12, 0.87)),
    34: ("LDF", "lignite PC SDA fabric filter", 1.00, (0.01, 0.10, 0.89)),
    35: ("LPN", "lignite PC particle scrubber", 0.95, (0.02, 0.10, 0.88)),
    36: ("LCW", "lignite PC ESP-CS wet FGD", 0.56, (0.01, 0.10, 0.89)),
    37: ("CYM", "cyclone mechanical collector", 0.95, (0.08, 0.45, 0.47)),
    38: ("CYW", "cyclone ESP-CS wet FGD", 0.45, (0.01, 0.12, 0.87)),
    39: ("CYD", "cyclone SDA fabric filter", 0.97, (0.01, 0.10, 0.89)),
    40: ("FSF", "FBC subbituminous fabric filter", 0.10, (0.02, 0.25, 0.73)),
    41: ("MCN", "subbit/bit PC ESP-CS", 0.80, (0.02, 0.40, 0.58)),
    42: ("MHN", "subbit/bit PC ESP-HS", 0.92, (0.03, 0.35, 0.62)),
    43: ("BPF", "bit/pet coke PC fabric filter", 0.08, (0.01, 0.25, 0.74)),
    44: ("MFN", "bit/subbit PC fabric filter", 0.20, (0.01, 0.25, 0.74)),
}
UNITY_BIN = 45
SERIES_FIRST = {10: 1, 11: 4, 12: 7, 19: 13, 20: 14, 33: 21, 36: 21, 38: 24}
# Bins whose runs give the factor from coal to stack (boiler test against the
# stack outlet of the same run), the others across the last control.
COAL_TO_STACK = {0, 27, 30, 32}

# Units that the factor engine ties to fixed bins, whatever their rows say.
FIXED_UNITS = {961: 44, 203: 42, 676: 41, 999: 41}
TIRE_UNIT = 67          # its fuel 212 goes to bin 3

# Boiler-exit speciation (particulate, oxidized, elemental) by coal family.
EXIT_SPECIATION = {
    "bit": (0.20, 0.55, 0.25), "sub": (0.12, 0.25, 0.63), "lig": (0.05, 0.17, 0.78),
    "fbc": (0.35, 0.35, 0.30), "cyclone": (0.04, 0.40, 0.56), "gas": (0.01, 0.10, 0.89),
}


def family_group(code):
    fam = CODES[code]["family"]
    if fam in ("bit", "bpc", "tire", "anth", "bwb"):
        return "bit"
    if fam in ("sub", "spc", "wsub"):
        return "sub"
    if fam == "lig":
        return "lig"
    if fam == "blend":
        return "blend"
    return fam


def pm_device(pm):
    """Last particulate device that decides the bin."""
    if pm in (1, 7, 14, 12, 9):
        return "esp"
    if pm == 4:
        return "hs"
    if pm in (2, 3, 13, 11, 5):
        return "ff"
    if pm in (8, 10):
        return "ps"
    if pm == 6:
        return "mech"
    if pm == 16:
        return "gas"
    return "none"


def so2_device(so2):
    if so2 in (1, 7):
        return "wet"
    if so2 in (5, 6):
        return "sda"
    if so2 in (9, 10):
        return "sorb"
    return "none"


def bin_of(code, boiler, pm, so2):
    """Bin of a fuel code burned in a configuration (the unit-configuration rows)."""
    kind = boiler_kind(boiler)
    if kind == "gas" or pm == 16:
        return 0
    if so2 in (1, 2, 3) and pm in (15, 16):
        return UNITY_BIN
    dev, sdev = pm_device(pm), so2_device(so2)
    fam, grp = CODES[code]["family"], family_group(code)
    if kind == "stoker":
        if sdev == "sda":
            return 31
        if dev in ("mech", "none"):
            return 32
        return 26
    if kind == "fbc":
        if grp == "lig":
            return 28 if dev == "esp" else 29
        if fam in ("wbit", "bwb"):
            return 27
        if fam in ("want", "anth"):
            return 30
        if grp in ("sub", "blend") or fam == "wsub":
            return 40
        return 25
    if kind == "cyclone":
        if sdev == "sda":
            return 39
        if dev == "ps":
            return 22
        if dev == "mech":
            return 37
        if dev == "hs":
            return 23
        if sdev == "wet":
            return 38
        return 24
    # pulverized coal (wall, tangential, cell, arch)
    if grp == "lig":
        if sdev == "wet":
            return 36
        if sdev == "sda":
            return 34
        if dev == "ff":
            return 33
        if dev == "ps":
            return 35
        return 21
    if grp == "blend":
        if sdev == "none":
            if dev == "esp" or dev == "mech":
                return 41
            if dev == "hs":
                return 42
            if dev == "ff":
                return 44
        grp = "sub"
    if grp == "sub":
        if dev == "ps":
            return 16
        if sdev == "wet":
            return {"hs": 20, "ff": 15}.get(dev, 19)
        if sdev == "sda":
            return 17 if dev == "esp" else 18
        if sdev == "sorb":
            return 17
        return {"hs": 14, "ff": 15}.get(dev, 13)
    # bituminous and its blends
    if dev == "ps":
        return 5
    if sdev == "wet":
        return {"hs": 11, "ff": 12}.get(dev, 10)
    if sdev == "sda":
        if dev == "esp":
            return 6
        return 9 if nox_index(boiler) == 1 else 8
    if sdev == "sorb":
        return 6
    if fam == "bpc":
        if dev == "ff":
            return 43
        if dev == "esp":
            return 2
    if dev == "hs":
        return 4
    if dev == "ff":
        return 7
    if nox_index(boiler) == 2 and dev == "esp":
        return 3
    return 1


# ---------------------------------------------------------------------------
# Names.  Made from syllables; they name nothing real.
# ---------------------------------------------------------------------------

SYL_A = ["Ab", "Al", "Ar", "Bal", "Bel", "Bram", "Bren", "Cal", "Car", "Cor",
         "Dal", "Dar", "Del", "Dun", "El", "Fal", "Fen", "Gar", "Glen", "Hal",
         "Har", "Hol", "Ir", "Kel", "Ken", "Lan", "Lar", "Lin", "Mar", "Mel",
         "Mor", "Nor", "Oak", "Pal", "Pem", "Quin", "Ral", "Red", "Ros", "Sal",
         "Sel", "Tal", "Tam", "Tor", "Val", "Vel", "War", "Wel", "Wil", "Yar"]
SYL_B = ["ton", "ford", "ley", "wick", "mont", "dale", "field", "brook", "burn",
         "more", "stead", "wood", "ridge", "haven", "port", "mere", "by", "worth",
         "holm", "crest", "vale", "bury", "shaw", "ham", "ington", "ston"]
PLANT_SUFFIX = [("", 40), (" Station", 25), (" Generating Station", 15),
                (" Power Plant", 10), (" Energy Center", 6), (" Steam Plant", 4)]
PLANT_FIRST = ["", "", "", "", "North ", "South ", "East ", "West ", "New ",
               "Big ", "Little ", "Upper ", "Lower ", "Fort ", "Lake ", "Mount "]
UTIL_FORM = [("{p} Power Co", 18), ("{p} Electric Co", 14), ("{p} Power & Light Co", 12),
             ("{p} Energy Corp", 10), ("{p} Electric Coop Inc", 12),
             ("{p} Gas & Electric Co", 8), ("City of {p}", 6),
             ("{p} Public Power District", 4), ("{p} Utilities Co", 8),
             ("{p} Generation LLC", 8)]
OWNER_TYPE = {"Co": "IOU", "Corp": "IOU", "Inc": "COOP", "City": "MUNI",
              "District": "STATE", "LLC": "IPP"}
STREETS = ["Main St", "Plant Rd", "River Rd", "Power Dr", "Industrial Pkwy",
           "Mill Rd", "Station Rd", "Highway 12", "County Rd 9", "Lake Rd"]


class Names:
    def __init__(self, rng):
        self.rng = rng
        self.used = {}

    def word(self):
        return self.rng.pick(SYL_A) + self.rng.pick(SYL_B)

    def unique(self, make):
        for _ in range(1000):
            s = make()
            if s not in self.used:
                self.used[s] = 1
                return s
        raise RuntimeError("name space exhausted")

    def place(self):
        return self.word()

    def plant(self):
        def make():
            first = self.rng.pick(PLANT_FIRST)
            base = self.word()
            if self.rng.chance(0.25):
                base += " " + self.rng.pick(["Creek", "Point", "Hill", "Bend",
                                             "Falls", "River", "Valley", "Island"])
            return first + base + self.rng.weighted(PLANT_SUFFIX)
        return self.unique(make)

    def utility(self):
        def make():
            while True:
                name = self.rng.weighted(UTIL_FORM).format(p=self.word())
                if len(name) <= 25:
                    return name
        return self.unique(make)


def owner_type(name):
    for key, t in OWNER_TYPE.items():
        if key in name.split():
            return t
    return "IOU"


# ---------------------------------------------------------------------------
# The fleet.
# ---------------------------------------------------------------------------


class Unit:
    def __init__(self, plant, uid, mw, boiler, pm, so2, code):
        self.plant = plant
        self.uid = uid
        self.mw = mw
        self.boiler = boiler
        self.pm = pm
        self.so2 = so2
        self.code = code          # primary fuel code
        self.second = None        # secondary fuel code burned in some months
        self.second_share = 0.0   # share of the dry tons of the secondary fuel
        self.index = 0            # unit number in the export (1 up)
        self.cf = 0.0
        self.hr = 0.0
        self.year_built = 0
        self.supplemental = ""
        self.burn = {}            # (month, code) -> dry short tons
        self.qty = {}             # (month, code) -> (as-received tons, moisture)
        self.outage = None


class Plant:
    def __init__(self, state, name, code, owner, operator):
        self.state = state
        self.name = name
        self.pfcode = code
        self.owner = owner
        self.operator = operator
        self.units = []
        self.kind = ""
        self.plan = ""
        self.index = 0
        self.lab_dl = 0.02
        self.hg_median = {}       # fuel code -> median of the plant's analyses
        self.moist = {}           # fuel code -> moisture as received


UNITS_PER_PLANT = 2.55
SIZE_CLASSES = [(25, 99), (100, 299), (300, 599), (600, 1300)]
SIZE_SHARES = [0.40, 0.24, 0.24, 0.12]


def draw_mw(rng, cls):
    """Capacity of a unit of a size class; the classes lean to their small end."""
    if cls == 0:
        return round(rng.u(25.5, 99.0) if rng.chance(0.5) else rng.u(28.0, 80.0), 1)
    if cls == 1:
        return round(100.0 + 199.0 * rng.u() ** 1.25, 1)
    if cls == 2:
        return round(300.0 + 299.0 * rng.u() ** 1.15, 1)
    return round(min(1300.0, 600.0 + rng.u() ** 2.4 * 560.0), 1)


def size_class(mw):
    for k, (lo, hi) in enumerate(SIZE_CLASSES):
        if mw <= hi + 0.999:
            return k
    return 3


def fgd_chance(st, code, mw):
    """Likelihood of a wet FGD on a unit: high-sulfur bituminous coal, Texas
    lignite and the larger units are the likeliest."""
    p = FLEET[st].get("fgd", 0.0)
    if CODES[code]["family"] == "lig" and st == "TX":
        p = 0.42
    if code == 102:
        p = max(p, 0.20)
    return min(0.95, p * (2.2 if mw >= 250 else 0.35))


def sda_chance(st):
    """Likelihood of a spray dryer, mostly on western units."""
    west = st in WEST
    return FLEET[st].get("sda", 0.0) * (2.0 if west else 1.0) + (0.09 if west else 0.004)


class Fleet:
    def __init__(self, seed):
        self.rng = Rng(seed)
        self.names = Names(Rng(seed + 1))
        self.codes_used = {}
        self.plants = []
        self.utilities = {}

    def pfcode(self, cogen=False):
        rng = self.rng
        for _ in range(10000):
            c = str(rng.between(50002, 59990)) if cogen else str(rng.between(1, 9990))
            if c not in self.codes_used:
                self.codes_used[c] = 1
                return c
        raise RuntimeError("plant codes exhausted")

    def utility_of(self, state):
        lst = self.utilities.setdefault(state, [])
        rng = self.rng
        if not lst or (rng.chance(0.45) and len(lst) < 9):
            lst.append(self.names.utility())
        return rng.pick(lst) if rng.chance(0.35) else lst[-1]

    def new_plant(self, state, cogen=False):
        owner = self.utility_of(state)
        operator = owner if self.rng.chance(0.9) else self.utility_of(state)
        p = Plant(state, self.names.plant(), self.pfcode(cogen), owner, operator)
        return p

    # -- configuration of an ordinary unit ------------------------------------
    def configure(self, st, prof, plan, mw):
        rng = self.rng
        code = PLAN_CODE[plan]
        fam = CODES[code]["family"]
        # boiler kind
        if fam in ("wbit", "want", "wsub", "anth") and plan != "anth":
            kind = "fbc"
        elif mw < 100 and rng.chance(0.11):
            kind = "stoker"
        elif 40 < mw < 300 and rng.chance(0.035):
            kind = "fbc"
        elif mw >= 100 and rng.chance(1.15 * prof.get("cyc", 0.04)):
            kind = "cyclone"
        else:
            kind = "pc"
        # NOx
        if kind == "pc":
            firing = rng.weighted([("wall", 52), ("tang", 47), ("cell", 1)])
            nox = rng.weighted([("none", 28), ("nox", 67), ("scr", 2.5), ("sncr", 2.5)])
            if nox in ("scr", "sncr") and firing == "cell":
                firing = "wall"
            boiler = {("wall", "nox"): 1, ("wall", "none"): 3, ("wall", "scr"): 13,
                      ("wall", "sncr"): 20, ("tang", "nox"): 9, ("tang", "none"): 8,
                      ("tang", "scr"): 19, ("tang", "sncr"): 23, ("cell", "nox"): 12,
                      ("cell", "none"): 25, ("cell", "scr"): 13,
                      ("cell", "sncr"): 20}[(firing, nox)]
        elif kind == "cyclone":
            boiler = rng.weighted([(7, 48), (10, 46), (11, 3), (21, 3)])
        elif kind == "stoker":
            boiler = rng.weighted([(4, 62), (5, 26), (16, 8), (17, 4)])
        else:
            boiler = rng.weighted([(6, 50), (14, 42), (2, 8)])
        # SO2 control (a first draw; settle_scrubbers fixes the state's count)
        so2 = 3
        if kind in ("pc", "cyclone"):
            if rng.chance(fgd_chance(st, code, mw)):
                so2 = 1
            elif rng.chance(sda_chance(st)):
                so2 = 5
            elif rng.chance(0.008):
                so2 = 10
        elif kind == "fbc":
            so2 = 4
        elif kind == "stoker" and rng.chance(0.03):
            so2 = 5
        # particulate control
        if kind == "fbc":
            pm = 2 if rng.chance(0.9) else 1
        elif kind == "stoker":
            pm = rng.weighted([(6, 40), (1, 40), (7, 10), (2, 10)])
        elif so2 in (5, 6):
            pm = rng.weighted([(2, 60), (15, 20), (1, 20)])
        elif so2 == 10:
            pm = 1
        else:
            hs = prof.get("hs", 0.10)
            ff = prof.get("ff", 0.02)
            ps = prof.get("ps", 0.008)
            pm = rng.weighted([(1, 0.80 - hs - ff - ps), (4, hs), (2, ff), (8, ps),
                               (7, 0.01)])
            if fam == "lig" and pm == 2:
                pm = 5 if rng.chance(0.5) else 2
        return boiler, pm, so2, code

    # -- plants of a state ------------------------------------------------------
    def state_plants(self, st, target_units):
        rng = self.rng
        prof = FLEET[st]
        plants = []
        # units of each fuel plan in proportion to the plan weights
        plans = sorted(prof["plans"].items())
        total = float(sum(w for _, w in plans))
        quota = {k: int(target_units * w / total) for k, w in plans}
        rest = sorted(plans, key=lambda kw: -(target_units * kw[1] / total - quota[kw[0]]))
        for k, _ in rest[:target_units - sum(quota.values())]:
            quota[k] += 1
        work = []
        for plan, _ in plans:
            q = quota[plan]
            if q <= 0:
                continue
            per = 1.5 if plan in ("wbit", "want", "anth") else UNITS_PER_PLANT
            k = max(1, int(round(q / per)))
            sizes = [1] * k
            for _ in range(q - k):
                # a unit more for a plant, the larger plants a little likelier
                cand = [(i, n + 0.6) for i, n in enumerate(sizes) if n < 9]
                i = rng.weighted(cand)
                sizes[i] += 1
            work += [(plan, n) for n in sizes]
        for plan, n in work:
            p = self.new_plant(st, cogen=(plan in ("wbit", "want") and rng.chance(0.5)))
            size = prof["mw"] / prof["units"] / 276.0
            shares = list(SIZE_SHARES)
            if size > 1.0:
                shares = [shares[0] / size, shares[1], shares[2] * size, shares[3] * size]
            elif size < 1.0:
                shares = [shares[0] / size, shares[1], shares[2] * size, shares[3] * size * size]
            base = rng.weighted(list(zip(range(4), shares)))
            if plan in ("wbit", "want", "anth"):
                base = 0 if rng.chance(0.6) else 1
            p.plan = plan
            for k in range(n):
                cls = base
                if n > 1 and rng.chance(0.35):
                    cls = max(0, min(3, base + rng.pick([-1, 1])))
                if plan in ("wbit", "want", "anth"):
                    cls = min(cls, 1)
                mw = draw_mw(rng, cls)
                boiler, pm, so2, code = self.configure(st, prof, plan, mw)
                if p.units and rng.chance(0.75):
                    # units of a plant are often built alike
                    prev = p.units[-1]
                    if (boiler_kind(prev.boiler) == boiler_kind(boiler) and
                            (so2 == prev.so2 or mw < 250 or prev.mw >= 250)):
                        boiler, pm, so2 = prev.boiler, prev.pm, prev.so2
                p.units.append(Unit(p, "", mw, boiler, pm, so2, code))
            plants.append(p)
        return plants

    def settle_scrubbers(self, st, plants):
        """Gives a state's units their SO2 controls: as many wet FGD and spray
        dryer units as the state's shares make, on the likeliest units."""
        rng = self.rng
        cand = [u for p in plants if not p.kind for u in p.units
                if boiler_kind(u.boiler) in ("pc", "cyclone")]

        def fgd_p(u):
            return fgd_chance(st, u.code, u.mw)

        def sda_p(u):
            return sda_chance(st)

        fgd = sorted(cand, key=lambda u: -fgd_p(u) * rng.u(0.6, 1.4))
        n_fgd = int(round(sum(fgd_p(u) for u in cand)))
        chosen = fgd[:n_fgd]
        rest = [u for u in cand if u not in chosen]
        sda = sorted(rest, key=lambda u: -sda_p(u) * rng.u(0.6, 1.4))
        n_sda = int(round(sum(sda_p(u) for u in rest)))
        for u in cand:
            if u in chosen:
                u.so2 = 1
            elif u in sda[:n_sda]:
                u.so2 = 5
                if u.pm not in (1, 2, 15):
                    u.pm = rng.weighted([(2, 60), (15, 20), (1, 20)])
            elif u.so2 != 10:
                u.so2 = 3
            if u.so2 not in (5, 6) and u.pm == 15:
                u.pm = 1

    def fit_capacity(self, st, plants, target):
        """Scales the units of a state to the state's capacity, each fuel plan
        to its share of it."""
        fixed = sum(u.mw for p in plants if p.kind for u in p.units)
        plans = FLEET[st]["plans"]
        total = float(sum(plans.values()))
        for plan, w in sorted(plans.items()):
            free = [u for p in plants if not p.kind and p.plan == plan for u in p.units]
            have = sum(u.mw for u in free)
            if have <= 0:
                continue
            k = max(0.5, min(2.0, (target - fixed) * w / total / have))
            for u in free:
                lo = 25.5 if u.mw >= 25.5 else u.mw
                u.mw = round(max(lo, min(1300.0, u.mw * k)), 1)


# Units written explicitly: the first units of the export introduce the
# category names in their order; the others give the rarer bins their units.
# Each plant: (state, [(mw, boiler, pm, so2, code), ...]).
OPENING_PLANTS = [
    ("OH", [(615.0, 1, 1, 1, 102), (605.0, 1, 1, 1, 102)]),
    ("OH", [(142.0, 2, 2, 2, 203), (318.0, 3, 3, 3, 203)]),
    ("PA", [(62.5, 4, 4, 3, 203), (48.0, 5, 5, 3, 203), (88.0, 6, 2, 4, 203),
            (176.0, 7, 6, 3, 203), (352.0, 8, 7, 3, 203)]),
    ("MN", [(540.0, 9, 2, 5, 204), (215.0, 10, 8, 3, 204)]),
    ("IL", [(420.0, 11, 9, 3, 203), (168.0, 12, 10, 3, 203)]),
    ("CO", [(395.0, 13, 2, 6, 204)]),
    ("PA", [(112.0, 14, 2, 3, 203), (290.0, 15, 11, 7, 203)]),
    ("MI", [(38.0, 16, 12, 3, 203), (45.5, 17, 13, 3, 203), (31.0, 18, 14, 3, 203)]),
    ("VA", [(230.0, 19, 15, 5, 203), (440.0, 20, 1, 3, 203)]),
    ("WI", [(385.0, 21, 1, 3, 204)]),
    ("FL", [(262.0, 22, 16, 8, 203)]),
    ("TN", [(455.0, 23, 1, 9, 203)]),
    ("CO", [(310.0, 24, 1, 10, 204)]),
    ("OH", [(640.0, 25, 1, 3, 203), (655.0, 1, 1, 3, 203)]),
]
RARE_PLANTS = [
    ("IN", [(262.0, 22, 16, 8, 203)]),                                   # bin 0
    ("FL", [(410.0, 8, 1, 3, 307), (405.0, 8, 1, 3, 307)]),               # bin 2
    ("KY", [(540.0, 10, 1, 1, 307), (260.0, 3, 2, 3, 307)]),              # bins 38, 43
    ("WI", [(330.0, 10, 4, 3, 407), (190.0, 10, 4, 3, 407)]),             # bin 23
    ("ND", [(410.0, 10, 2, 5, 205)]),                                     # bin 39
    ("ND", [(455.0, 8, 2, 5, 205), (300.0, 3, 5, 3, 205)]),               # bins 34, 33
    ("TX", [(560.0, 9, 8, 3, 205), (590.0, 9, 1, 3, 205)]),               # bins 35, 21
    ("TX", [(150.0, 6, 1, 4, 205), (145.0, 14, 2, 4, 205)]),              # bins 28, 29
    ("WY", [(88.0, 6, 2, 4, 204)]),                                       # bin 40
    ("MT", [(42.0, 6, 2, 4, 209)]),                                       # bin 40, fuel 9
    ("NC", [(72.0, 4, 2, 5, 206)]),                                       # bin 31
    ("SC", [(345.0, 9, 15, 5, 203), (350.0, 9, 2, 5, 203)]),              # bin 8
    ("VA", [(180.0, 3, 1, 5, 206)]),                                      # bin 6
    ("KY", [(415.0, 9, 4, 1, 102), (420.0, 1, 4, 1, 102)]),               # bin 11
    ("TX", [(610.0, 8, 4, 1, 204), (720.0, 8, 1, 1, 204)]),               # bins 20, 19
    ("MT", [(720.0, 9, 8, 1, 204), (715.0, 9, 8, 1, 204), (330.0, 9, 8, 1, 204)]),  # bin 16
    ("WY", [(210.0, 3, 4, 3, 204), (230.0, 8, 4, 3, 204)]),               # bin 14
    ("PA", [(38.0, 4, 6, 3, 210), (36.0, 4, 6, 3, 210)]),                 # bin 32, fuel 10
    ("PA", [(80.0, 14, 2, 4, 308)]),                                      # bin 27 with 308
    ("PA", [(95.0, 6, 2, 4, 211), (95.0, 6, 2, 4, 211)]),                 # bin 30
    ("WV", [(85.0, 14, 2, 4, 208), (86.0, 14, 2, 4, 208)]),               # bin 27
    ("MO", [(395.0, 7, 6, 3, 204)]),                                      # bin 37
    ("IA", [(240.0, 10, 8, 3, 204)]),                                     # bin 22
    ("CO", [(360.0, 9, 1, 5, 204)]),                                      # bin 17
    ("IL", [(55.0, 14, 2, 3, 307)]),                                      # bin 25
]


def build_fleet(seed):
    fl = Fleet(seed)
    rng = fl.rng
    opening = []
    for st, units in OPENING_PLANTS:
        p = fl.new_plant(st)
        p.kind = "opening"
        for mw, b, pm, so2, code in units:
            p.units.append(Unit(p, "", mw, b, pm, so2, code))
        opening.append(p)
    rare = []
    for st, units in RARE_PLANTS:
        p = fl.new_plant(st)
        p.kind = "rare"
        for mw, b, pm, so2, code in units:
            p.units.append(Unit(p, "", mw, b, pm, so2, code))
        rare.append(p)
    # Hawaii's plant is a fluidized-bed cogeneration plant whose code names it.
    hi = fl.new_plant("HI")
    hi.pfcode = "AESHI"
    hi.kind = "rare"
    hi.units.append(Unit(hi, "", 180.0, 6, 2, 4, 204))
    rare.append(hi)

    taken = {}
    for p in opening + rare:
        taken[p.state] = taken.get(p.state, 0) + len(p.units)
    by_state = {}
    for st, _ in STATES:
        if st not in FLEET:
            continue
        target = FLEET[st]["units"] - taken.get(st, 0)
        ps = fl.state_plants(st, max(0, target)) if target > 0 else []
        ps += [p for p in rare if p.state == st]
        fl.fit_capacity(st, ps + [p for p in opening if p.state == st],
                        FLEET[st]["mw"] * CAPACITY_SCALE)
        fl.settle_scrubbers(st, ps)
        rng.shuffle(ps)
        # plants of one owner follow each other within a state
        ps.sort(key=lambda p: p.owner)
        by_state[st] = ps
    start = sum(len(p.units) for p in opening)
    ordered = list(opening)
    for st in order_states(by_state, start):
        ordered += by_state[st]
    fl.plants = ordered
    return fl


# The fixed units: unit 67 burns bituminous coal with tires, the others
# subbituminous/bituminous blends; their state blocks are placed to suit.
BIT_STATES = ("OH", "PA", "AL", "KY", "WV", "TN", "IN", "GA", "MD", "VA", "SC", "NC")
BLEND_STATES = ("MI", "IL", "WI", "IA", "MN", "MO")


def order_states(by_state, start):
    """Order of the state blocks: alphabetical runs of states between the
    blocks that hold the fixed unit numbers, which come from states that burn
    such fuels."""
    size = {st: sum(len(p.units) for p in ps) for st, ps in by_state.items()}
    states = [st for st, _ in STATES if st in by_state and size[st] > 0]
    targets = [(TIRE_UNIT, BIT_STATES)] + [(t, BLEND_STATES) for t in sorted(FIXED_UNITS)]

    def fillers(pool, lo, hi):
        """Alphabetically earliest subset of pool whose sizes add up to a sum
        in lo..hi (None when there is none)."""
        if hi < 0 or lo > sum(size[x] for x in pool):
            return None
        reach = [set([0])]
        for x in pool:
            reach.append(reach[-1] | {r + size[x] for r in reach[-1] if r + size[x] <= hi})
        goal = [r for r in range(max(lo, 0), hi + 1) if r in reach[-1]]
        if not goal:
            return None
        # walk back, taking an item whenever the rest can still be made without it
        need, out = goal[0], []
        for k in range(len(pool), 0, -1):
            if need not in reach[k - 1]:
                out.append(pool[k - 1])
                need -= size[pool[k - 1]]
        return sorted(out, key=lambda x: STATE_ORDER[x])

    def search(pos, unused, ti):
        if ti == len(targets):
            return list(unused)
        t, allowed = targets[ti]
        for st in unused:
            if st not in allowed:
                continue
            pool = [x for x in unused if x != st]
            for off in range(1, size[st] + 1):
                if not usable(by_state[st], off):
                    continue
                gap = fillers(pool, t - off - pos, t - off - pos)
                if gap is None:
                    continue
                end = t - off + size[st]
                tj = ti + 1
                ok = True
                while tj < len(targets) and targets[tj][0] <= end:
                    if st not in targets[tj][1] or not usable(by_state[st], targets[tj][0] - (t - off)):
                        ok = False
                    tj += 1
                if not ok:
                    continue
                rest = [x for x in pool if x not in gap]
                found = search(end, rest, tj)
                if found is not None:
                    return gap + [st] + found
        return None

    seq = search(start, states, 0)
    if seq is None:
        raise RuntimeError("no order of the states places the fixed units")
    return seq


def usable(plants, k):
    """Whether the k-th unit of a state block lies in a generated plant."""
    n = 0
    for p in plants:
        if n < k <= n + len(p.units):
            return not p.kind
        n += len(p.units)
    return False


def number_units(fl):
    n = 0
    for pi, p in enumerate(fl.plants, start=1):
        p.index = pi
        for u in p.units:
            n += 1
            u.index = n


def place_fixed_units(fl):
    """Gives the units at the fixed unit numbers the configurations they stand for."""
    number_units(fl)
    by_index = {}
    for p in fl.plants:
        for u in p.units:
            by_index[u.index] = u
    for idx, bin_no in sorted(FIXED_UNITS.items()):
        u = by_index[idx]
        p = u.plant
        if p.kind:
            raise RuntimeError("fixed unit %d falls into a written plant" % idx)
        pm = {41: 1, 42: 4, 44: 2}[bin_no]
        u.code = 304
        u.second = None
        u.boiler = 9 if u.boiler not in (1, 9, 12) else u.boiler
        u.pm = pm
        u.so2 = 3
        p.kind = "fixed"
    u = by_index[TIRE_UNIT]
    p = u.plant
    if p.kind:
        raise RuntimeError("unit %d falls into a written plant" % TIRE_UNIT)
    for v in p.units:
        if family_group(v.code) != "bit":
            v.code = 203
    u.code = 203
    u.boiler = 23
    u.pm = 1
    u.so2 = 3
    u.second = 212
    u.second_share = 0.02
    p.kind = "fixed"


def tidy_configurations(fl):
    """Gives a unit whose configuration no other unit of its fuel shares the
    firing of a like unit with the same NOx control, controls and bin, so that
    the bin table stays within its rows."""
    for _ in range(6):
        cells = {}
        for p in fl.plants:
            for c in plant_codes(p):
                for u in p.units:
                    cells.setdefault((c, u.boiler, u.pm, u.so2), []).append(u)
        moved = 0
        for p in fl.plants:
            if p.kind:
                continue
            for u in p.units:
                keys = [(c, u.boiler, u.pm, u.so2) for c in plant_codes(p)]
                if not any(len(cells[k]) == 1 for k in keys):
                    continue
                best, best_n = None, 1
                for cand in range(1, len(BOILER_CATS)):
                    if cand == u.boiler or boiler_kind(cand) != boiler_kind(u.boiler) or \
                            nox_index(cand) != nox_index(u.boiler) or cand in (15, 22):
                        continue
                    n = sum(len(cells.get((c, cand, u.pm, u.so2), [])) for c in plant_codes(p))
                    if n > best_n:
                        best, best_n = cand, n
                if best is not None:
                    u.boiler = best
                    moved += 1
        if moved == 0:
            break


def name_units(fl):
    rng = Rng(4711)
    for p in fl.plants:
        style = rng.weighted([("plain", 80), ("late", 12), ("prefixed", 8)])
        start = 1 if style != "late" else rng.between(2, 4)
        for k, u in enumerate(p.units):
            if style == "prefixed":
                u.uid = "ST%d" % (start + k)
            else:
                u.uid = str(start + k)


def secondary_fuels(fl):
    """Tires co-fired at a few bituminous plants."""
    rng = Rng(812)
    cands = [p for p in fl.plants if not p.kind and
             all(family_group(u.code) == "bit" and u.code in (203, 102) for u in p.units)
             and p.state in ("OH", "IN", "KY", "PA", "AL", "TN", "WV")]
    for p in cands:
        if rng.chance(0.05):
            for u in p.units[:2]:
                u.second = 212
                u.second_share = 0.015 + 0.01 * rng.u()


# ---------------------------------------------------------------------------
# Burn: dry short tons by unit and month.
# ---------------------------------------------------------------------------

MONTH_SHAPE = [8.50, 7.89, 8.04, 7.08, 7.85, 8.51, 9.46, 9.56, 8.22, 8.16, 8.01, 8.73]
TARGET_DRY_TONS = 770.0e6
TARGET_HG_TONS = 75.0


def assign_operation(fl):
    rng = Rng(2203)
    for p in fl.plants:
        for u in p.units:
            cls = size_class(u.mw)
            u.cf = max(0.15, min(0.92, [0.38, 0.58, 0.72, 0.78][cls] + 0.07 * rng.normal()))
            u.hr = [11100.0, 10600.0, 10250.0, 10050.0][cls] * (1.0 + 0.03 * rng.normal())
            u.year_built = int([1958, 1965, 1972, 1978][cls] + rng.between(-8, 8))
            u.supplemental = rng.weighted(SUPPLEMENTAL)
            if rng.chance(0.09):
                u.outage = rng.pick([3, 4, 5, 10, 11])


def generate_burn(fl):
    rng = Rng(3307)
    raw = []
    for p in fl.plants:
        for u in p.units:
            hhv = CODES[u.code]["hhv"]
            year = u.mw * 8760.0 * u.cf * u.hr * 1000.0 / (2000.0 * hhv)
            for m in range(1, 13):
                if u.outage == m:
                    continue
                share = MONTH_SHAPE[m - 1] / 100.0 * rng.lognormal_gsd(1.10)
                if u.outage and abs(u.outage - m) == 1 and rng.chance(0.5):
                    share *= 0.6
                t = year * share
                if u.second:
                    raw.append((u, m, u.second, t * u.second_share))
                    t *= 1.0 - u.second_share
                raw.append((u, m, u.code, t))
    # bring the months to the national shape and the year to the national total
    month_tot = [0.0] * 13
    for u, m, c, t in raw:
        month_tot[m] += t
    for u, m, c, t in raw:
        target = TARGET_DRY_TONS * MONTH_SHAPE[m - 1] / sum(MONTH_SHAPE)
        u.burn[(m, c)] = t * target / month_tot[m]
    # as-received quantity and moisture as the export writes them
    for p in fl.plants:
        for u in p.units:
            for (m, c), dry in sorted(u.burn.items()):
                base = p.moist.setdefault(c, moisture_of(c, p.state))
                moist = round(max(0.5, base + 0.6 * rng.normal()), 1)
                qty = int(round(dry / (1.0 - moist / 100.0)))
                qty = max(qty, 1)
                u.qty[(m, c)] = (qty, moist)
                u.burn[(m, c)] = qty * (100.0 - moist) / 100.0


# ---------------------------------------------------------------------------
# Mercury analyses.
# ---------------------------------------------------------------------------

PLANT_GSD = 1.40
SAMPLE_GSD = 1.42
LABS = [(0.01, 20), (0.02, 50), (0.03, 30)]


def plant_fuel_months(p):
    """Fuel codes burned at a plant in each month, in the order met."""
    out = {}
    for u in p.units:
        for (m, c) in sorted(u.burn):
            lst = out.setdefault(m, [])
            if c not in lst:
                lst.append(c)
    return out


def generate_analyses(fl, scale, state_scale):
    """Returns the analysis rows: (plant, month, day, code, value, nd, dl)."""
    rng = Rng(5501)
    for p in fl.plants:
        p.hg_median = {}
    rows = []
    s2 = (math.log(PLANT_GSD) ** 2 + math.log(SAMPLE_GSD) ** 2) / 2.0
    for p in fl.plants:
        p.lab_dl = rng.weighted(LABS)
        tons = sum(sum(u.burn.values()) for u in p.units)
        extra = min(8, int(tons / 600000.0))
        months = plant_fuel_months(p)
        for c in sorted({c for cs in months.values() for c in cs}):
            if c not in p.hg_median:
                p.hg_median[c] = hg_mean(c, p.state) * math.exp(-s2) * rng.lognormal_gsd(PLANT_GSD)
        primary = p.units[0].code
        for m in range(1, 13):
            for c in months.get(m, []):
                if c == primary or c == p.units[-1].code:
                    n = 3 + extra + (1 if rng.chance(0.5) else 0)
                else:
                    n = 1 + (1 if rng.chance(0.6) else 0)
                for _ in range(n):
                    day = rng.between(1, 28)
                    v = p.hg_median[c] * scale * state_scale.get(p.state, 1.0) * \
                        rng.lognormal_gsd(SAMPLE_GSD)
                    dl = p.lab_dl
                    nd = v < dl
                    rows.append((p, m, day, c, v, nd, dl))
    return rows


# Shares of the national emissions that the leading states are given.
STATE_SHARES = {"TX": 9.5, "PA": 8.3, "OH": 8.0, "IN": 6.8, "WV": 5.5, "IL": 5.2, "KY": 5.0,
                "AL": 4.3, "MI": 4.0, "GA": 3.8, "MO": 3.5, "NC": 3.3, "TN": 3.0, "FL": 2.8,
                "ND": 2.4}


def fit_state_shares(units, conc, rowmap, state_scale):
    """Scales of the states' coal mercury that give the leading states their
    shares of the emissions (the others keep their proportions among them)."""
    emit = {}
    for u in units:
        for (m, c), t in u.burn.items():
            b = unit_bin(u, c, rowmap)
            f = 1.0 if b in (UNITY_BIN, 90) else min(1.0, BINS[b][2])
            emit[u.plant.state] = emit.get(u.plant.state, 0.0) + \
                f * 0.0009072 * t * conc[(u.index, m, c)]
    total = sum(emit.values())
    rest = sum(v for st, v in emit.items() if st not in STATE_SHARES)
    want_rest = 100.0 - sum(STATE_SHARES.values())
    # the other states share the rest in proportion, none above 2.1 per cent
    wanted = {st: want_rest * v / rest for st, v in emit.items() if st not in STATE_SHARES}
    for _ in range(10):
        over = sum(max(0.0, w - 2.1) for w in wanted.values())
        if over <= 1e-9:
            break
        free = sum(w for w in wanted.values() if w < 2.1)
        wanted = {st: 2.1 if w >= 2.1 else w * (1.0 + over / free) for st, w in wanted.items()}
    out = {}
    for st, v in emit.items():
        share = 100.0 * v / total
        want = STATE_SHARES.get(st, wanted.get(st))
        k = state_scale.get(st, 1.0) * want / share
        out[st] = max(0.6, min(1.7, k))
    # keep the national level where it was
    mean = sum(out[st] * emit[st] / state_scale.get(st, 1.0) for st in emit) / \
        sum(emit[st] / state_scale.get(st, 1.0) for st in emit)
    return {st: k / mean for st, k in out.items()}


def value_as_stored(row):
    """The mercury that the analysis import stores: half the limit for a non-detect."""
    p, m, day, c, v, nd, dl = row
    if nd:
        return float("%.3f" % dl) / 2.0
    return float("%.3f" % v)


def unit_month_conc(fl, rows):
    """The concentration of each unit-month fuel as the concentration fill makes it."""
    sums = {}
    for r in rows:
        key = (r[0].index, r[1], r[3])
        s = sums.setdefault(key, [0.0, 0])
        s[0] += value_as_stored(r)
        s[1] += 1
    conc = {}
    for p in fl.plants:
        annual = {}
        for (pi, m, c), (s, n) in sums.items():
            if pi == p.index:
                annual.setdefault(c, []).append(s / n)
        for u in p.units:
            for (m, c) in u.burn:
                if (p.index, m, c) in sums:
                    s, n = sums[(p.index, m, c)]
                    conc[(u.index, m, c)] = s / n
                elif c in annual:
                    conc[(u.index, m, c)] = sum(annual[c]) / len(annual[c])
                else:
                    conc[(u.index, m, c)] = 0.0
    return conc


def hg_in_coal_kg(fl, conc):
    kg = 0.0
    for p in fl.plants:
        for u in p.units:
            for (m, c), t in u.burn.items():
                kg += 0.0009072 * t * conc[(u.index, m, c)]
    return kg


# ---------------------------------------------------------------------------
# Unit-configuration rows: every cell of a plant fuel and a unit configuration.
# ---------------------------------------------------------------------------


def plant_codes(p):
    out = []
    for u in p.units:
        for c in [u.code] + ([u.second] if u.second else []):
            if c not in out:
                out.append(c)
    return out


def config_rows(fl):
    cells = {}
    for p in fl.plants:
        for c in plant_codes(p):
            for u in p.units:
                key = (c, u.boiler, u.pm, u.so2)
                b = bin_of(*key)
                if u.index == TIRE_UNIT and c == 212:
                    b = 3
                rec = cells.setdefault(key, dict(bin=b, units=0, mw=0.0))
                if c == u.code or c == u.second:
                    rec["units"] += 1
                    rec["mw"] += u.mw
    rows = sorted(cells.items(), key=lambda kv: (kv[1]["bin"], kv[0]))
    return rows


def unit_bin(u, code, rowmap):
    if u.index in FIXED_UNITS:
        return FIXED_UNITS[u.index]
    if u.index == TIRE_UNIT and code == 212:
        return 3
    if u.so2 in (1, 2, 3) and u.pm in (15, 16):
        return UNITY_BIN
    return rowmap.get((code, u.boiler, u.pm, u.so2), 90)


# ---------------------------------------------------------------------------
# Emission tests.
# ---------------------------------------------------------------------------

HG_METHODS = ["ASTM D3684", "ASTM D6414", "EPA Method 1631", "SW-846 (EPA 7471)",
              "Proposed ASTM (Ontario Hydro)"]


def fuel_text(code, sulfur):
    fam = CODES[code]["family"]
    if code == 304:
        return "Sub-bit/Bit blend"
    return {"bit": "Bituminous", "sub": "Sub-bituminous", "lig": "Lignite",
            "wbit": "Waste Bituminous (gob)", "want": "Waste Anthracite (culm)",
            "anth": "Anthracite", "wsub": "Waste Sub-bituminous",
            "bpc": "Bit - Pet Coke blend", "spc": "Sub-bit/pet coke blend",
            "bwb": "Bituminous/Waste Bituminous", "tire": "Bituminous"}[fam]


def coal_props(rng, code):
    grp = family_group(code)
    fam = CODES[code]["family"]
    if fam in ("wbit", "want", "bwb"):
        return rng.u(1.2, 3.5), rng.u(28.0, 45.0), rng.u(400.0, 1500.0)
    if grp == "bit":
        if code == 206:
            return rng.u(0.45, 0.95), rng.u(8.0, 12.0), rng.u(600.0, 1800.0)
        if code == 102:
            return rng.u(2.2, 4.2), rng.u(9.0, 14.0), rng.u(800.0, 3000.0)
        return rng.u(0.8, 2.8), rng.u(7.0, 14.0), rng.u(500.0, 2500.0)
    if grp in ("sub", "blend"):
        return rng.u(0.25, 0.6), rng.u(4.5, 7.5), rng.u(40.0, 250.0)
    if grp == "lig":
        return rng.u(0.6, 1.6), rng.u(9.0, 16.0), rng.u(50.0, 350.0)
    return rng.u(0.5, 1.5), rng.u(6.0, 12.0), rng.u(100.0, 800.0)


def num(v, digits=4):
    """A measured value as the test summaries write it."""
    if v >= 100.0:
        return "%.1f" % v
    if v >= 1.0:
        return "%.3f" % v
    return "%.*f" % (digits, v)


def leading_number(text):
    """The leading number of a field, 0 when there is none."""
    s = text.lstrip(" ")
    k = 0
    if k < len(s) and s[k] in "+-":
        k += 1
    while k < len(s) and (s[k].isdigit() or s[k] == "."):
        k += 1
    try:
        return float(s[:k])
    except ValueError:
        return 0.0


def ndvalue(text):
    if "ND" not in text:
        return leading_number(text)
    a = text.find("(")
    a = 0 if a < 0 else a + 1
    b = text.find(")", a)
    if b > a:
        return leading_number(text[a:b]) / 2.0
    return 999.0


class Site:
    def __init__(self, name, bin_no, unit, kind, category, testline):
        self.name = name
        self.bin = bin_no
        self.unit = unit
        self.kind = kind          # "pm", "so2" or "boiler": file of its control runs
        self.category = category  # category name of the control runs
        self.testline = testline
        self.boiler_lines = []
        self.control_lines = []


def control_category(u, bin_no):
    """The tested device of a site: particulate or SO2 control, with its category."""
    sdev, dev = so2_device(u.so2), pm_device(u.pm)
    if bin_no == 0:
        return "boiler", None
    if bin_no in (10, 11, 12, 19, 20, 36, 38):
        return "so2", SO2_CATS[u.so2]
    if sdev == "sda":
        return "so2", "SDAESP" if dev == "esp" else SO2_CATS[5]
    if sdev == "sorb":
        return "so2", "SORBESP"
    base = {"esp": 1, "hs": 4, "ff": 2, "ps": 8, "mech": 6}[dev]
    if bin_no == 33:
        base = 5
    return "pm", PM_CATS[base]


def allocate_sites(fl, rowmap, weight, total_sites):
    """Test sites per bin: one for each bin, the rest by the bin's mercury."""
    units_of = {}
    for p in fl.plants:
        for u in p.units:
            b = unit_bin(u, u.code, rowmap)
            if b in BINS:
                units_of.setdefault(b, []).append(u)
    bins = sorted(units_of)
    count = {b: 1 for b in bins}
    extra = total_sites - len(bins)
    tot = sum(weight.get(b, 0.0) for b in bins)
    shares = sorted(((weight.get(b, 0.0) / tot * extra, b) for b in bins), reverse=True)
    left = extra
    for s, b in shares:
        k = min(int(s), len(units_of[b]) - count[b], 5)
        count[b] += k
        left -= k
    for s, b in shares:
        if left <= 0:
            break
        if count[b] < len(units_of[b]) and count[b] < 6:
            count[b] += 1
            left -= 1
    return units_of, count


def make_tests(fl, rowmap, conc, weight):
    rng = Rng(6607)
    units_of, count = allocate_sites(fl, rowmap, weight, 78)
    sites = []
    used_names = {}
    for b in sorted(count):
        # tested units: the fixed units first, then the larger units (loosely)
        cands = sorted(units_of[b], key=lambda u: (
            -(u.mw * (1.0 + 0.3 * ((u.index * 7919) % 13) / 13.0)), u.index))
        fixed = [u for u in cands if u.index in FIXED_UNITS or u.index == TIRE_UNIT]
        rest = [u for u in cands if u not in fixed]
        chosen = (fixed + rest)[:count[b]]
        for u in chosen:
            # the site is named by the plant's first word (two after a prefix) and the unit
            words = u.plant.name.split(" ")
            name = " ".join(words[:2]) if words[0] + " " in PLANT_FIRST and len(words) > 1 \
                else words[0]
            name = (name[:16] + " " + u.uid)[:20]
            k = 2
            while name in used_names:
                name = (name[:17] + "#%d" % k)[:20]
                k += 1
            used_names[name] = 1
            kind, cat = control_category(u, b)
            testline = 0 if b in COAL_TO_STACK else 1
            sites.append(Site(name, b, u, kind, cat, testline))
    # run factors: site and run scatter around the bin's factor, then each bin
    # is brought to its factor exactly (before the values are rounded).
    plan = {}
    for s in sites:
        b = s.bin
        target = BINS[b][2]
        if b in SERIES_FIRST:
            target = target / BINS[SERIES_FIRST[b]][2]
        gsd_site = 1.30 if target < 0.2 else 1.12
        gsd_run = 1.25 if target < 0.2 else 1.08
        f_site = rng.lognormal_gsd(gsd_site)
        plan[s.name] = [target * f_site * rng.lognormal_gsd(gsd_run) for _ in range(3)]
    by_bin = {}
    for s in sites:
        by_bin.setdefault(s.bin, []).append(s)
    for b, ss in by_bin.items():
        target = BINS[b][2]
        if b in SERIES_FIRST:
            target = target / BINS[SERIES_FIRST[b]][2]
        vals = [x for s in ss for x in plan[s.name]]
        k = target / (sum(vals) / len(vals))
        for s in ss:
            plan[s.name] = [x * k for x in plan[s.name]]
    for s in sites:
        write_site_runs(rng, s, plan[s.name], conc)
    return sites


def split3(rng, fractions, total, jitter=0.15):
    f = [max(0.002, x * rng.lognormal_gsd(1.0 + jitter)) for x in fractions]
    t = sum(f)
    return [total * x / t for x in f]


def write_site_runs(rng, s, ratios, conc):
    u = s.unit
    p = u.plant
    code = u.code
    kind = boiler_kind(u.boiler)
    grp = family_group(code)
    if kind == "fbc":
        exit_split = EXIT_SPECIATION["fbc"]
    elif kind == "cyclone":
        exit_split = EXIT_SPECIATION["cyclone"]
    elif kind == "gas":
        exit_split = EXIT_SPECIATION["gas"]
    else:
        exit_split = EXIT_SPECIATION.get("sub" if grp == "blend" else grp, EXIT_SPECIATION["bit"])
    stack_split = BINS[s.bin][3]
    hg_unit = sum(conc[(u.index, m, code)] for m in range(1, 13) if (u.index, m, code) in conc)
    months = sum(1 for m in range(1, 13) if (u.index, m, code) in conc)
    hg_unit = hg_unit / months if months else hg_mean(code, p.state)
    method = rng.pick(HG_METHODS)
    load = u.mw * rng.u(0.85, 1.0)
    sulfur, ash, chlorine = coal_props(rng, code)
    ftext = fuel_text(code, sulfur)
    for r in range(3):
        runid = str(r + 1)
        feed = load * rng.u(350.0, 480.0)
        hgc = hg_unit * rng.lognormal_gsd(1.15)
        hg_in = hgc * feed / 1000.0                          # g/hr
        o2b = rng.u(3.0, 5.5)
        gas_b = load * rng.u(3000.0, 3450.0)
        mb = rng.lognormal_gsd(1.12) * 0.96                    # boiler-exit balance
        tb = hg_in * mb * 1.0e6 / gas_b                        # ug/dscm at the boiler exit
        ex = split3(rng, exit_split, tb)
        t_in_b, t_out_b = rng.u(640.0, 760.0), rng.u(620.0, 720.0)
        s_r = sulfur * rng.u(0.95, 1.05)
        if s.bin == 0:
            # coal gas: the boiler test runs from the coal to the stack
            emf = ratios[r]
            ts = hg_in * emf * 1.0e6 / gas_b
            out = split3(rng, stack_split, ts, 0.10)
            s.boiler_lines.append(test_line(BOILER_CATS[u.boiler], s.name, runid, feed, load,
                                            s_r, o2b, "%.2f" % (ash * rng.u(0.95, 1.05)),
                                            "%.3f" % hgc, "%.0f" % (chlorine * rng.u(0.9, 1.1)),
                                            gas_b, t_in_b, 290.0, o2b, out, method, ftext))
            continue
        s.boiler_lines.append(test_line(BOILER_CATS[u.boiler], s.name, runid, feed, load, s_r,
                                        o2b, "%.2f" % (ash * rng.u(0.95, 1.05)), "%.3f" % hgc,
                                        "%.0f" % (chlorine * rng.u(0.9, 1.1)), gas_b, t_in_b,
                                        t_out_b, o2b, ex, method, ftext))
        # the last control device
        o2i = rng.u(3.0, 6.0)
        o2o = max(o2i + rng.u(0.8, 3.0), rng.u(5.0, 9.0))
        gas_i = gas_b * (21.0 - o2b) / (21.0 - o2i)
        gas_o = gas_b * (21.0 - o2b) / (21.0 - o2o)
        if s.bin in SERIES_FIRST:
            first = BINS[SERIES_FIRST[s.bin]][2]
            pen = first * rng.lognormal_gsd(1.06) / mb      # mass through the first device
            inlet_split = BINS[SERIES_FIRST[s.bin]][3]
        else:
            pen = 1.0
            inlet_split = exit_split
        mass_in = hg_in * mb * pen                           # g/hr into the device
        if s.testline == 0:
            ratio = ratios[r] / (mb * pen)                   # whole train, coal to stack
        else:
            ratio = ratios[r]
        ti = mass_in * 1.0e6 / gas_i
        inl = split3(rng, inlet_split, ti)
        to = ti * ratio * (21.0 - o2o) / (21.0 - o2i)
        outl = split3(rng, stack_split, to, 0.10)
        s.control_lines.append(test_line(s.category, s.name, runid, feed, load, s_r, o2i,
                                         num(inl[0]), num(inl[1]), num(inl[2]), gas_o,
                                         t_out_b * rng.u(0.95, 1.0), rng.u(280.0, 340.0)
                                         if s.kind == "pm" else rng.u(125.0, 175.0),
                                         o2o, outl, method, ftext))


OUTLET_LIMIT = 0.01


def with_nondetects(values):
    """Outlet species as measured: one below the limit is reported as not
    detected (counted as half the limit), and the others carry the rest of
    the total, so that the run keeps its mercury."""
    total = sum(values)
    nd = [v < OUTLET_LIMIT for v in values]
    if all(nd):
        return values
    rest = total - OUTLET_LIMIT / 2.0 * sum(nd)
    det = sum(v for v, n in zip(values, nd) if not n)
    return [None if n else v * rest / det for v, n in zip(values, nd)]


def test_line(cat, site, runid, feed, load, sulfur, o2i, c8, c9, c10, gas, t1, t2, o2o,
              out, method, ftext):
    """One run line of a test summary; the outlet species below the limit are ND."""
    cells = []
    for v in with_nondetects(out):
        if v is None:
            cells.append("ND(%.2f)" % OUTLET_LIMIT)
        else:
            cells.append(num(v))
    return [cat, site, runid, "%.1f" % feed, "%.1f" % load, "%.2f" % sulfur, "%.2f" % o2i,
            c8, c9, c10, "%.0f" % gas, "%.0f" % t1, "%.0f" % t2, "%.2f" % o2o,
            cells[0], cells[1], cells[2], method, ftext]


# ---------------------------------------------------------------------------
# What the system computes from the tests: the bin listing (factor and
# fractions from the runs) and the factors by control category.
# ---------------------------------------------------------------------------


class Run:
    def __init__(self, ttype, fields):
        self.ttype = ttype
        self.cat = fields[0].strip().upper()
        self.site = fields[1][:20].rstrip()
        self.runid = (fields[2] + "    ")[:4]
        self.burn = leading_number(fields[3])
        self.o2in = leading_number(fields[6])
        self.pin = ndvalue(fields[7])
        self.oin = ndvalue(fields[8])
        self.ein = ndvalue(fields[9])
        self.hgcoal = self.oin
        self.gas = leading_number(fields[10])
        self.o2out = leading_number(fields[13])
        self.pout = ndvalue(fields[14])
        self.oout = ndvalue(fields[15])
        self.eout = ndvalue(fields[16])

    def out_total(self):
        return self.pout + self.oout + self.eout

    def in_total(self):
        return self.pin + self.oin + self.ein


def bin_listing(b, runs, trows, stored):
    """Factor, fractions and statistics that the bin listing stores for bin b."""
    n = 0
    s = ss = 0.0
    fr = [0.0, 0.0, 0.0]
    kind = "across"
    second_sum, second_n = 0.0, 0
    for run in runs:
        emf, f = 0.0, (0.0, 0.0, 0.0)
        for (name, code, _unit, line, _fuel) in trows:
            if code != b or name != run.site:
                continue
            if line == 2:
                kind = "last"
                if run.ttype != 1 and run.out_total() > 0 and run.in_total() > 0:
                    o = run.out_total()
                    f = (run.pout / o, run.oout / o, run.eout / o)
                    emf = (21 - run.o2in) / (21 - run.o2out) * o / run.in_total()
                    second_sum += emf
                    second_n += 1
            elif line == 1 and run.ttype != 1:
                if run.in_total() > 0:
                    emf = (21 - run.o2in) / (21 - run.o2out) * run.out_total() / run.in_total()
                    kind = "across"
                    if run.out_total() > 0:
                        o = run.out_total()
                        f = (run.pout / o, run.oout / o, run.eout / o)
            elif line == 0 and run.ttype == 1:
                hg_in = run.hgcoal * run.burn / 1000.0
                j = None
                for cand in runs:
                    if cand.runid == run.runid and cand.site == run.site:
                        j = cand
                hg_out = j.gas * j.out_total() / 1.0e6
                if hg_in > 0:
                    emf = hg_out / hg_in
                    kind = "coal"
                    if j.out_total() > 0:
                        o = j.out_total()
                        f = (j.pout / o, j.oout / o, j.eout / o)
        if emf > 0:
            n += 1
            s += emf
            ss += emf * emf
            fr = [fr[i] + f[i] for i in range(3)]
    res = dict(n=n, kind=kind)
    if n > 0:
        res["mean"] = s / n
        res["sd"] = math.sqrt(max(0.0, (ss - s * s / n) / (n - 1))) if n > 1 else 0.0
        tot = sum(fr)
        mf = [x / n for x in fr]
        if tot > 0:
            t = sum(mf)
            mf = [x / t for x in mf]
        res["fractions"] = mf
        res["factor"] = stored[b] if kind == "last" else s / n
        if kind == "last":
            res["second"] = second_sum / second_n if second_n else 1.0
    return res


def category_factors(runs):
    """Arithmetic factors of the control categories (as derived with average means)."""
    out = []
    groups = [(1, BOILER_CATS), (2, SO2_CATS), (3, PM_CATS)]
    for g, names in groups:
        for i in range(1, 31):
            if i >= len(names) or names[i] is None:
                continue
            vals = []
            for r in runs:
                if r.ttype != g or r.cat != names[i]:
                    continue
                if g == 1:
                    t = r.out_total()
                    if t <= 0:
                        continue
                    hin = r.hgcoal * r.burn / 1000.0
                    vals.append(t * r.gas / 1.0e6 / hin if hin > 0 else 1.0)
                else:
                    if r.in_total() <= 0:
                        continue
                    c = (21 - r.o2in) / (21 - r.o2out)
                    vals.append(c * r.out_total() / r.in_total())
            if vals:
                tv = [v for v in vals if v != 0]
                out.append((g - 1, i, names[i], len(vals), sum(tv) / len(tv) if tv else 1.0))
    return out


# ---------------------------------------------------------------------------
# Coal suppliers and method-2 factors.
# ---------------------------------------------------------------------------

SUPPLIER_RANKS = [("Bituminous", "bit", 50), ("Subbituminous", "sub", 32),
                  ("Lignite", "lig", 8), ("Waste coal", "wbit", 4),
                  ("Petroleum coke", "pc", 3), ("Tires", "tire", 2), ("Anthracite", "anth", 1)]
COAL_STATES = {"bit": ["KY", "WV", "PA", "OH", "IL", "IN", "VA", "AL", "UT", "CO", "TN", "MD"],
               "sub": ["WY", "MT", "CO", "NM", "AZ"], "lig": ["TX", "ND", "LA", "MS"],
               "wbit": ["PA", "WV"], "pc": ["TX", "LA", "IN", "CA"], "tire": ["OH", "PA", "IL"],
               "anth": ["PA"]}


def suppliers(seed):
    rng = Rng(seed)
    names = Names(Rng(seed + 1))
    rows = []
    for k in range(180):
        rank, fam, _ = rng.weighted([((a, b, w), w) for a, b, w in SUPPLIER_RANKS])
        st = rng.pick(COAL_STATES[fam])
        company = names.unique(lambda: names.word() + rng.pick([" Coal Co", " Mining", " Fuels", " Resources"]))[:20]
        mine = names.unique(lambda: names.word() + rng.pick([" No. %d" % rng.between(1, 12), " Mine", " Pit", " Strip"]))[:20]
        county = (names.place() + " Co " + st)[:20]
        if fam == "bit":
            s, btu, ash = rng.u(0.6, 3.8), rng.u(11500, 13400), rng.u(7.0, 14.0)
            hg = (0.05 if st in ("UT", "CO") else 0.11) * rng.lognormal_gsd(1.6)
            cl = rng.u(300, 2800)
        elif fam == "sub":
            s, btu, ash = rng.u(0.2, 0.7), rng.u(8200, 9600), rng.u(4.0, 9.0)
            hg, cl = 0.065 * rng.lognormal_gsd(1.5), rng.u(30, 250)
        elif fam == "lig":
            s, btu, ash = rng.u(0.5, 1.6), rng.u(5800, 7400), rng.u(8.0, 18.0)
            hg, cl = (0.14 if st == "TX" else 0.09) * rng.lognormal_gsd(1.5), rng.u(50, 400)
        elif fam == "wbit":
            s, btu, ash = rng.u(1.5, 4.0), rng.u(5500, 8500), rng.u(30.0, 50.0)
            hg, cl = 0.46 * rng.lognormal_gsd(1.5), rng.u(500, 1500)
        elif fam == "pc":
            s, btu, ash = rng.u(3.5, 6.5), rng.u(13800, 14600), rng.u(0.2, 1.0)
            hg, cl = 0.035 * rng.lognormal_gsd(1.4), rng.u(20, 200)
        elif fam == "tire":
            s, btu, ash = rng.u(1.2, 1.9), rng.u(14000, 15500), rng.u(3.0, 12.0)
            hg, cl = 0.075 * rng.lognormal_gsd(1.3), rng.u(100, 900)
        else:
            s, btu, ash = rng.u(0.4, 0.9), rng.u(11800, 12900), rng.u(9.0, 16.0)
            hg, cl = 0.16 * rng.lognormal_gsd(1.3), rng.u(100, 600)
        rows.append([company, mine, county, rank, "%.2f" % s, "%.0f" % btu, "%.2f" % ash,
                     "%.3f" % hg, "%.0f" % cl])
    return rows


DEVICES = [  # number, name, capture of particulate, oxidized, elemental mercury
    (1, "ESP CS", 0.95, 0.35, 0.05), (2, "ESP HS", 0.50, 0.05, 0.00),
    (3, "Lignite ESP cs", 0.90, 0.10, 0.00), (4, "Particle Scrub", 0.60, 0.05, 0.00),
    (5, "Baghouse", 0.99, 0.90, 0.55), (6, "ESP CS wetscrub", 0.99, 0.95, 0.15),
    (7, "SDA control", 0.99, 0.80, 0.10), (8, "Mechanical", 0.30, 0.00, 0.00),
    (9, "ESPCS/bag", 0.99, 0.90, 0.50), (10, "ESPHS /Wetscrub", 0.60, 0.85, 0.05),
    (11, "SDA/ESP", 0.98, 0.60, 0.05), (12, "Baghouse/Wetscrub", 0.99, 0.97, 0.60),
    (13, "Sorb/ESP", 0.97, 0.50, 0.10),
]
FURNACE_SPLIT = {3: (0.15, 0.55, 0.30), 4: (0.10, 0.25, 0.65), 5: (0.05, 0.17, 0.78),
             8: (0.35, 0.40, 0.25), 13: (0.10, 0.40, 0.50), 14: (0.12, 0.35, 0.53),
             15: (0.13, 0.45, 0.42), 16: (0.10, 0.30, 0.60), 17: (0.15, 0.50, 0.35),
             18: (0.25, 0.50, 0.25)}


def partfactor_rows():
    """The 51 method-2 speciation bins: boiler type, NOx, control class, fuel,
    fractions.  Row 32 is the one taken when no row fits."""
    rows = []

    def add(b, n, c, f, split):
        rows.append((b, n, c, f, split))

    def adj(split, dp=0.0, do=0.0):
        p, o, e = split
        p, o = max(0.01, p + dp), max(0.02, o + do)
        e = max(0.02, 1.0 - p - o)
        t = p + o + e
        return (p / t, o / t, e / t)

    for f in (3, 4, 5):                                    # PC, NOx / no NOx control
        add(0, 0, 0, f, FURNACE_SPLIT[f])
        add(0, 3, 0, f, adj(FURNACE_SPLIT[f], 0.01, -0.02))
    for f in (3, 4, 5):                                    # PC with SCR: more oxidized
        add(0, 1, 0, f, adj(FURNACE_SPLIT[f], 0.0, 0.15))
    for f in (3, 4):                                       # PC with SNCR
        add(0, 2, 0, f, adj(FURNACE_SPLIT[f], 0.02, 0.03))
    for f in (3, 4, 5):                                    # hot-side ESP class
        add(0, 6, 4, f, adj(FURNACE_SPLIT[f], -0.05, -0.05))
    for f in (3, 4, 5):                                    # spray dryer class
        add(0, 6, 5, f, adj(FURNACE_SPLIT[f], 0.02, 0.05))
    for f in (3, 4, 5):                                    # cyclones
        add(1, 6, 0, f, adj(FURNACE_SPLIT[f], -0.10, 0.0))
    for f in (3, 4, 5, 8):                                 # fluidized beds
        add(3, 6, 0, f, adj(FURNACE_SPLIT[f], 0.25, -0.05))
    for f in (3, 4):                                       # stokers
        add(2, 3, 0, f, adj(FURNACE_SPLIT[f], 0.10, 0.0))
        add(2, 0, 0, f, adj(FURNACE_SPLIT[f], 0.10, 0.02))
    add(4, 0, 0, 3, (0.01, 0.10, 0.89))                    # coal gas
    add(0, 0, 0, 14, FURNACE_SPLIT[14])                        # PC blends
    add(0, 0, 0, 17, FURNACE_SPLIT[17])
    add(5, 6, 0, 3, FURNACE_SPLIT[3])                          # row 32: every boiler, bituminous
    for f in (4, 5, 8, 13, 14, 15, 16, 17, 18):            # every boiler type
        add(5, 6, 0, f, FURNACE_SPLIT[f])
    for f in (3, 4, 5):
        add(5, 6, 4, f, adj(FURNACE_SPLIT[f], -0.05, -0.05))
        add(5, 6, 5, f, adj(FURNACE_SPLIT[f], 0.02, 0.05))
    add(5, 1, 0, 3, adj(FURNACE_SPLIT[3], 0.0, 0.15))          # every boiler, by NOx
    add(5, 1, 0, 4, adj(FURNACE_SPLIT[4], 0.0, 0.15))
    add(5, 3, 0, 3, adj(FURNACE_SPLIT[3], 0.01, -0.02))
    add(5, 3, 0, 4, adj(FURNACE_SPLIT[4], 0.01, -0.02))
    if len(rows) != 51 or rows[31][:4] != (5, 6, 0, 3):
        raise RuntimeError("method-2 speciation table has %d rows" % len(rows))
    return rows


# ---------------------------------------------------------------------------
# Writers.
# ---------------------------------------------------------------------------

def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


def tabs(fields):
    for x in fields:
        if "\t" in x or "\r" in x or "\n" in x:
            raise ValueError("field holds a separator: %r" % x)
    return "\t".join(fields)


BOILER_REPORTED_KIND = {1: "pc-wall", 3: "pc-wall", 13: "pc-wall", 20: "pc-wall",
                        8: "pc-tang", 9: "pc-tang", 19: "pc-tang", 23: "pc-tang", 24: "pc-tang",
                        12: "pc-cell", 25: "pc-cell", 15: "arch", 22: "gas"}


def reported_names(u, rng):
    kind = boiler_kind(u.boiler)
    bk = BOILER_REPORTED_KIND.get(u.boiler, kind)
    boiler = rng.pick(REPORTED_BOILER[bk])
    name = BOILER_CATS[u.boiler]
    if kind == "gas":
        nox = REPORTED_NOX["gas"][0]
    elif "SCR" in name:
        nox = REPORTED_NOX["scr"][0]
    elif "SNCR" in name:
        nox = REPORTED_NOX["sncr"][0]
    elif "NONOX" in name:
        nox = "NONE"
    else:
        nox = rng.pick(REPORTED_NOX["nox"])
    so2 = rng.pick(REPORTED_SO2[u.so2])
    pm = rng.pick(REPORTED_PM[u.pm])
    return boiler, nox, so2, pm


def coal_flags(u):
    fams = [CODES[c]["family"] for c in [u.code] + ([u.second] if u.second else [])]
    lig = any(f == "lig" for f in fams)
    bit = any(f in ("bit", "bpc", "bwb", "wbit", "tire") or c in (304,) for f, c in
              zip(fams, [u.code, u.second]))
    sub = any(f in ("sub", "spc", "blend", "wsub") for f in fams)
    anth = any(f in ("anth", "want") for f in fams)
    return ["x" if v else "" for v in (lig, bit, sub, anth)]


def unit_export(fl):
    rng = Rng(7717)
    lines = ["Unit characteristics of coal-fired utility boiler units, base year %d" % YEAR]
    head = ["OWNER_NAME", "OPERATOR_NAME", "OWNER_TYPE", "OWNER_ID", "OWNER_CITY",
            "OWNER_STATE", "OWNER_ZIP", "OPER_STREET", "OPER_CITY", "OPER_ADDRESS2",
            "OPER_STATE", "OPER_ZIP", "PLANT_NAME", "PLANT_CODE", "PLANT_STREET",
            "PLANT_CITY", "PLANT_COUNTY", "PLANT_STATE", "PLANT_ZIP", "MAIL_STREET",
            "MAIL_CITY", "MAIL_ATTENTION", "MAIL_STATE", "MAIL_ZIP", "PLANT_COUNTY_FIPS",
            "UTILITY_ID", "NERC", "SUPPLEMENTAL_FUEL", "LIGNITE", "BITUMINOUS",
            "SUBBITUMINOUS", "ANTHRACITE", "UNIT_ID", "NAMEPLATE_MW", "IN_SERVICE",
            "CAPACITY_FACTOR", "BOILER_TYPE", "NOX_CONTROL", "SO2_CONTROL",
            "PARTICULATE_CONTROL", "BOILER_CATEGORY", "SO2_CATEGORY", "PM_CATEGORY",
            "UNIT_DESCRIPTION", "LATITUDE", "LONGITUDE"]
    lines.append(tabs(head))
    owner_info = {}
    oper_info = {}
    nerc = {"AL": "SERC", "FL": "FRCC", "GA": "SERC", "NC": "SERC", "SC": "SERC", "TN": "SERC",
            "VA": "SERC", "MS": "SERC", "OH": "ECAR", "IN": "ECAR", "KY": "ECAR", "WV": "ECAR",
            "MI": "ECAR", "IL": "MAIN", "WI": "MAIN", "MO": "MAIN", "IA": "MAPP", "MN": "MAPP",
            "NE": "MAPP", "ND": "MAPP", "SD": "MAPP", "PA": "MAAC", "NJ": "MAAC", "MD": "MAAC",
            "DE": "MAAC", "NY": "NPCC", "MA": "NPCC", "CT": "NPCC", "NH": "NPCC", "TX": "ERCOT",
            "OK": "SPP", "KS": "SPP", "AR": "SPP", "LA": "SPP", "HI": "NONE", "AK": "ASCC"}
    for p in fl.plants:
        if p.owner not in owner_info:
            owner_info[p.owner] = [owner_type(p.owner), str(rng.between(100, 29999)),
                                   (Names(Rng(len(owner_info) + 11)).place())[:25], p.state,
                                   "%05d" % rng.between(10000, 99899)]
        if p.operator not in oper_info:
            oper_info[p.operator] = ["%d %s" % (rng.between(10, 9999), rng.pick(STREETS)),
                                     (Names(Rng(len(oper_info) + 5011)).place())[:15],
                                     "PO Box %d" % rng.between(100, 9999), p.state,
                                     "%05d" % rng.between(10000, 99899)]
        city = Names(Rng(p.index * 31 + 7)).place()[:15]
        county = (Names(Rng(p.index * 37 + 3)).place() + " County")[:25]
        zipc = "%05d" % rng.between(10000, 99899)
        lat0, lon0 = CENTRE[p.state]
        lat = "%.4f" % (lat0 + rng.u(-1.5, 1.5))
        lon = "%.4f" % (lon0 + rng.u(-2.0, 2.0))
        fips = "%03d" % rng.between(1, 199)
        street = "%d %s" % (rng.between(100, 9999), rng.pick(STREETS))
        box = "PO Box %d" % rng.between(100, 999)
        for u in p.units:
            boiler, nox, so2, pm = reported_names(u, rng)
            o = owner_info[p.owner]
            r = oper_info[p.operator]
            kind = {"pc": "pulverized coal", "cyclone": "cyclone", "stoker": "stoker",
                    "fbc": "fluidized bed", "gas": "gasification"}[boiler_kind(u.boiler)]
            desc = ("%s unit %s, %d MW" % (kind, u.uid, round(u.mw)))[:35]
            fields = [p.owner, p.operator, o[0], o[1], o[2], o[3], o[4],
                      r[0], r[1], r[2], r[3], r[4],
                      p.name, p.pfcode, street, city, county, p.state, zipc, box,
                      city, "Plant Manager", p.state, zipc, fips, o[1],
                      nerc.get(p.state, "WSCC"), u.supplemental] + coal_flags(u) + \
                     [u.uid, "%.1f" % u.mw, str(u.year_built), "%.2f" % u.cf, boiler, nox,
                      so2, pm, BOILER_CATS[u.boiler], SO2_CATS[u.so2], PM_CATS[u.pm], desc,
                      lat, lon]
            lines.append(tabs(fields))
    return lines


def analysis_exports(fl, rows, retired_code):
    """The four quarterly analysis exports; the first lines register fuels 1 to 12."""
    rng = Rng(8803)
    head = ["SEQ", "PLANT_CODE", "STATE", "SAMPLE_DATE", "SAMPLE_ID", "UNIT", "BASIS",
            "LAB", "COAL_STATE", "FUEL_1", "FUEL_2", "MOISTURE", "ASH_DRY", "SULFUR_DRY",
            "BTU_AS_RECEIVED", "BTU_DRY", "HG_PPM_DRY", "HG_ND", "HG_LB_TBTU", "CL_PPM_DRY"]
    # columns 5, 6, 9 and 15 are left empty in this export
    order = sorted(range(len(rows)), key=lambda i: (rows[i][1], rows[i][0].index, rows[i][2], i))
    # one analysis of each of fuels 1 to 12 opens the first quarter's export
    want = [(1, 102), (3, 203), (4, 204), (5, 205), (6, 206), (7, 307), (8, 208),
            (9, 209), (10, 210), (11, 211), (12, 212)]
    first = []
    for fnum, code in want:
        for i in order:
            if rows[i][3] == code and rows[i][1] <= 3 and i not in first:
                first.append(i)
                break
        else:
            raise RuntimeError("no first-quarter analysis of fuel code %d" % code)
    opening = set(first)
    rest = [i for i in order if i not in opening]
    sequence = first + rest
    files = {q: ["\t".join(head)] for q in (1, 2, 3, 4)}
    seq = 100000
    lab_names = {0.01: "L1", 0.02: "L2", 0.03: "L3"}
    count = {q: 0 for q in (1, 2, 3, 4)}
    for i in sequence:
        p, m, day, c, v, nd, dl = rows[i]
        q = (m - 1) // 3 + 1
        seq += 1
        f1, f2 = code_names(c)
        moist = p.moist.get(c, moisture_of(c, p.state)) + 0.4 * rng.normal()
        moist = max(0.5, moist)
        hhv = CODES[c]["hhv"] * rng.u(0.97, 1.03)
        sulfur, ash, chlorine = coal_props(rng, c)
        if nd:
            hg_text, flag = "%.3f" % dl, "X"
            lb = dl * 1.0e6 / hhv
        else:
            hg_text, flag = "%.3f" % v, ""
            lb = v * 1.0e6 / hhv
        fields = [str(seq), p.pfcode, p.state, "%02d/%02d/%d" % (m, day, YEAR),
                  "", "", "DRY", lab_names[dl], "", f1, f2, "%.1f" % moist, "%.1f" % ash,
                  "%.2f" % sulfur, "", "%.0f" % hhv, hg_text, flag, "%.1f" % lb,
                  "%.0f" % chlorine]
        files[q].append(tabs(fields))
        count[q] += 1
    # a plant that left the unit export still reports its analyses
    for k, m in enumerate((4, 5, 6, 6, 5, 4)):
        seq += 1
        v = 0.098 + 0.011 * k
        fields = [str(seq), retired_code, "OH", "%02d/%02d/%d" % (m, 3 + 4 * k, YEAR),
                  "", "", "DRY", "L2", "", FUEL_NAMES[3], FUEL_NAMES[2], "6.1", "10.2",
                  "2.10", "", "13290", "%.3f" % v, "", "%.1f" % (v * 1.0e6 / 13290), "1450"]
        files[2].append(tabs(fields))
        count[2] += 1
    return files, count


def fuel_use_export(fl, retired_code):
    rng = Rng(9901)
    head = ["UTILITY_ID", "PLANT_CODE", "UNIT_ID", "MONTH_DATE", "FUEL_1", "FUEL_2",
            "QUANTITY_TONS", "MOISTURE_PCT", "SULFUR_PCT", "ASH_PCT", "BTU_PER_LB"]
    lines = ["\t".join(head)]
    nothing = 0
    for p in fl.plants:
        util = str(100 + (sum(ord(ch) for ch in p.owner) % 29000))
        for u in p.units:
            for m in range(1, 13):
                cs = [c for (mm, c) in sorted(u.qty) if mm == m]
                if not cs:
                    lines.append(tabs([util, p.pfcode, u.uid, "%02d/01/%d" % (m, YEAR),
                                       FUEL_NAMES[NOTHING], FUEL_NAMES[2], "0", "0.0",
                                       "", "", ""]))
                    nothing += 1
                    continue
                for c in sorted(cs, key=lambda c: (c != u.code, c)):
                    qty, moist = u.qty[(m, c)]
                    f1, f2 = code_names(c)
                    sulfur, ash, _ = coal_props(rng, c)
                    hhv = CODES[c]["hhv"] * (1 - moist / 100.0) * rng.u(0.98, 1.02)
                    lines.append(tabs([util, p.pfcode, u.uid, "%02d/01/%d" % (m, YEAR), f1, f2,
                                       str(qty), "%.1f" % moist, "%.2f" % sulfur, "%.2f" % ash,
                                       "%.0f" % hhv]))
    retired = 0
    for m in (1, 2):
        lines.append(tabs(["101", retired_code, "1", "%02d/01/%d" % (m, YEAR), FUEL_NAMES[3],
                           FUEL_NAMES[2], "41250", "6.1", "2.10", "10.20", "12480"]))
        retired += 1
    return lines, nothing, retired


# ---------------------------------------------------------------------------
# Reading the files back: what the imports of the full update will find.
# ---------------------------------------------------------------------------


def split_line(line):
    """Fields 1 to 49 of a line, as the importers split it (index 0 unused)."""
    f = line.split("\t")
    if line == "":
        f = []
    f = f[:49]
    return [""] + f + [""] * (50 - len(f))


def clean(name):
    n = name.strip(" ").upper()
    if n.endswith('"'):
        n = n[:-1]
    if n.startswith('"'):
        n = n[1:]
    return n


def verify_files(files, sites, units, fl):
    out = []
    unit_lines = files["partIIExport.txt"][2:]
    # categories and units of the first pass
    reg = {41: [], 42: [], 43: []}
    prev_unit = prev_plant = prev_owner = prev_oper = None
    owners = operators = plants = n = 0
    plant_units = {}
    codes = {}
    repeats = 0
    for line in unit_lines:
        f = split_line(line)
        if f[1] != prev_owner:
            owners += 1
        if f[2] != prev_oper:
            operators += 1
        pname = f[13].strip(" ")
        uid = clean(f[33])
        if uid == prev_unit and pname == prev_plant:
            repeats += 1
            continue
        n += 1
        if pname != prev_plant:
            plants += 1
            codes[f[14]] = plants
        plant_units.setdefault(plants, []).append(uid)
        prev_owner, prev_oper, prev_plant, prev_unit = f[1], f[2], pname, f[33]
        for col in (41, 42, 43):
            c = clean(f[col])
            if c and c not in reg[col]:
                reg[col].append(c)
    reg[42] += [x for x in ("SDAESP", "SORBESP") if x not in reg[42]]
    out.append((repeats == 0, "no unit line repeats the one before it"))
    out.append((n == len(units) and plants == len(fl.plants),
                "the first pass finds %d units at %d plants" % (n, plants)))
    out.append((reg[41] == BOILER_CATS[1:], "boiler/NOx categories register in their order"))
    out.append((reg[43] == PM_CATS[1:], "particulate categories register in their order"))
    out.append((reg[42] == SO2_CATS[1:], "SO2 categories register in their order"))
    out.append((owners <= 500 and operators <= 500 and plants <= 500,
                "owners %d, operators %d, plants %d within the tables" % (owners, operators, plants)))
    # fuel names in the order of the full update: analyses, fuel use, supplemental fuels
    fuels = []

    def fuel(name):
        c = clean(name)[:35]
        if c and c not in fuels:
            fuels.append(c)
        return fuels.index(c) + 1 if c else 0
    meas = 0
    unknown = 0
    for q in (1, 2, 3, 4):
        for line in files["hg%dQdatashort.txt" % q][1:]:
            f = split_line(line)
            if f[1].rstrip(" ") == "":
                continue
            meas += 1
            fuel(f[10])
            fuel(f[11])
            if clean(f[2]) not in codes:
                unknown += 1
    use_bad = 0
    slots = {}
    for line in files["fuelusageexport.txt"][1:]:
        f = split_line(line)
        pi = codes.get(clean(f[2]), 0)
        a, b = fuel(f[5]), fuel(f[6])
        code = 100 * min(a, b) + max(a, b)
        uid = clean(f[3])
        if pi == 0 or uid not in plant_units.get(pi, []):
            use_bad += 1
            continue
        month = int(leading_number(f[4]))
        key = (pi, uid, month)
        lst = slots.setdefault(key, [])
        if code not in lst:
            lst.append(code)
    for line in unit_lines:
        f = split_line(line)
        fuel(f[28].strip(" "))
    out.append((fuels[:13] == FUEL_NAMES[1:14], "fuels 1 to 13 register in their order"))
    out.append((meas <= 55000, "analysis rows %d within 55,000" % meas))
    out.append((unknown == 6, "six analyses name a plant code that the unit export lacks"))
    out.append((use_bad == 2, "two fuel-use lines name a plant that the unit export lacks"))
    out.append((max(len(v) for v in slots.values()) <= 4, "at most four fuels a unit-month"))
    # unit-configuration rows as the bin engine searches them
    rows = []
    for line in files["translation table 2.txt"][2:]:
        f = split_line(line)
        rows.append((int(leading_number(f[3])), int(leading_number(f[5])),
                     int(leading_number(f[21])), int(leading_number(f[22])),
                     int(leading_number(f[23]))))
    out.append((len(rows) <= 300, "unit-configuration rows %d within 300" % len(rows)))
    missing = 0
    for u in units:
        if u.index in FIXED_UNITS:
            continue
        for (m, c) in u.burn:
            if u.index == TIRE_UNIT and c == 212:
                continue
            if u.so2 in (1, 2, 3) and u.pm in (15, 16):
                continue
            if not any(r[1] == c and r[2] == u.boiler and r[3] == u.pm and r[4] == u.so2
                       for r in rows):
                missing += 1
    out.append((missing == 0, "every burned unit fuel finds a unit-configuration row"))
    # test runs and translation rows
    names = {1: BOILER_CATS[1:], 2: SO2_CATS[1:], 3: PM_CATS[1:]}
    bad = 0
    site_names = set()
    for ttype, fname in ((1, "boilertest.txt"), (3, "pmtest.txt"), (2, "so2test.txt")):
        for line in files[fname][2:]:
            f = split_line(line)
            if f[1].rstrip(" ") == "":
                continue
            site_names.add(f[2][:20].rstrip(" "))
            if clean(f[1]) not in names[ttype]:
                bad += 1
    out.append((bad == 0, "every test run names a registered category"))
    tl = files["translation table.txt"][1:]
    ok = len(tl) <= 81
    for line in tl:
        f = split_line(line)
        ok = ok and f[1][:20].rstrip(" ") in site_names and 1 <= int(leading_number(f[4])) <= len(units)
    out.append((ok, "every translation row names a tested site and a unit"))
    ok = True
    byidx = {u.index: u for u in units}
    for s in sites:
        u = byidx[s.unit.index]
        b = FIXED_UNITS.get(u.index)
        if b is None:
            b = next((r[0] for r in rows if r[1] == u.code and r[2] == u.boiler and
                      r[3] == u.pm and r[4] == u.so2), 90)
        ok = ok and b == s.bin
    out.append((ok, "the tested unit of every translation row lies in its bin"))
    return out


# ---------------------------------------------------------------------------
# The run.
# ---------------------------------------------------------------------------


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "..", "data", "sample")
    out = os.path.normpath(out)
    checks = []

    def check(ok, text):
        checks.append((bool(ok), text))

    fl = build_fleet(1999)
    place_fixed_units(fl)
    number_units(fl)
    name_units(fl)
    secondary_fuels(fl)
    tidy_configurations(fl)
    assign_operation(fl)
    generate_burn(fl)

    # analyses: a few passes find the scales that bring the mercury in coal to
    # the national total and the emissions of the leading states to their shares
    units = [u for p in fl.plants for u in p.units]
    cfg = config_rows(fl)
    rowmap = {key: rec["bin"] for key, rec in cfg}
    scale, state_scale = 1.0, {}
    for _ in range(5):
        rows = generate_analyses(fl, scale, state_scale)
        conc = unit_month_conc(fl, rows)
        kg = hg_in_coal_kg(fl, conc)
        scale *= TARGET_HG_TONS / (kg * 0.0011023)
        state_scale = fit_state_shares(units, conc, rowmap, state_scale)
    rows = generate_analyses(fl, scale, state_scale)
    conc = unit_month_conc(fl, rows)
    hg_kg = hg_in_coal_kg(fl, conc)
    if os.environ.get("SAMPLE_DETAIL"):
        print("  mercury scale %.3f; state scales %s" % (scale, " ".join(
            "%s:%.2f" % (st, k) for st, k in sorted(state_scale.items()))))

    retired_code = fl.pfcode()

    weight = {}
    for u in units:
        for (m, c), t in u.burn.items():
            b = unit_bin(u, c, rowmap)
            weight[b] = weight.get(b, 0.0) + 0.0009072 * t * conc[(u.index, m, c)]
    sites = make_tests(fl, rowmap, conc, weight)

    # ---- write the files ----------------------------------------------------
    files = {}
    files["partIIExport.txt"] = unit_export(fl)
    hg_files, hg_count = analysis_exports(fl, rows, retired_code)
    for q in (1, 2, 3, 4):
        files["hg%dQdatashort.txt" % q] = hg_files[q]
    fuel_lines, nothing_lines, retired_lines = fuel_use_export(fl, retired_code)
    files["fuelusageexport.txt"] = fuel_lines

    test_head = ["Emission test summary: %s runs, base year %d",
                 tabs(["UNIT_TYPE", "TEST_SITE", "RUN", "COAL_FEED_DRY_KG_HR", "LOAD_MW",
                       "SULFUR_PCT", "O2_IN_PCT", "HG_PART_IN", "HG_OXID_IN", "HG_ELEM_IN",
                       "GAS_DSCM_HR", "TEMP_IN_F", "TEMP_OUT_F", "O2_OUT_PCT", "HG_PART_OUT",
                       "HG_OXID_OUT", "HG_ELEM_OUT", "COAL_HG_METHOD", "FUEL"])]
    boiler_lines = [test_head[0] % ("boiler (coal analyses: ash %, Hg ppm, Cl ppm in the inlet columns)", YEAR), test_head[1]]
    pm_lines = [test_head[0] % ("particulate control", YEAR), test_head[1]]
    so2_lines = [test_head[0] % ("SO2 control", YEAR), test_head[1]]
    for s in sites:
        boiler_lines += [tabs(x) for x in s.boiler_lines]
        if s.kind == "pm":
            pm_lines += [tabs(x) for x in s.control_lines]
        elif s.kind == "so2":
            so2_lines += [tabs(x) for x in s.control_lines]
    files["boilertest.txt"] = boiler_lines
    files["pmtest.txt"] = pm_lines
    files["so2test.txt"] = so2_lines

    # bins: code letters, translation rows, unit-configuration rows, series factors
    efs = ["Bin summary: code letters and emission modification factors",
           tabs(["CODE", "DESCRIPTION", "BIN", "EMF", "SITES"])]
    site_count = {}
    for s in sites:
        site_count[s.bin] = site_count.get(s.bin, 0) + 1
    for b in range(0, 46):
        if b == UNITY_BIN:
            efs.append(tabs(["UNI", "no mercury removal (unity)", "45", "1", "0"]))
        else:
            code, desc, target, _ = BINS[b]
            efs.append(tabs([code, desc, str(b), "%.2f" % target, str(site_count.get(b, 0))]))
    files["efsummary.txt"] = efs

    tt = [tabs(["TEST_SITE", "BIN", "CODE", "UNIT_NUMBER", "FACTOR_FROM", "TEST_TYPE",
                "FUEL_CODE", "PLANT_CODE", "UNIT_ID"])]
    trows = []
    for s in sites:
        tt.append(tabs([s.name, str(s.bin), BINS[s.bin][0], str(s.unit.index), str(s.testline),
                        s.kind if s.bin != 0 else "boiler", str(s.unit.code), s.unit.plant.pfcode,
                        s.unit.uid]))
        trows.append((s.name, s.bin, s.unit.index, s.testline, s.unit.code))
    files["translation table.txt"] = tt

    t2 = ["Bin assignment of unit configurations",
          tabs(["ROW", "CODE", "BIN", "FUEL", "FUEL_CODE", "FUEL_NAME", "BOILER_TYPE", "NOX",
                "BOILER_CATEGORY", "PM_CATEGORY", "SO2_CATEGORY", "UNITS", "MW", "EMF", "", "",
                "", "", "", "", "BOILER", "PM", "SO2"])]
    btype = {"pc": "CONV/PC", "cyclone": "CYCLONE", "stoker": "STOKER", "fbc": "FBC",
             "gas": "COAL GAS"}
    noxname = ["NOX", "NOX/SCR", "NOX/SNCR", "NONOX"]
    for j, ((c, b, pm, so2), rec) in enumerate(cfg, start=1):
        bn = rec["bin"]
        code_letters = BINS[bn][0] if bn in BINS else "UNI"
        f1, f2 = code_names(c)
        fname = f1 if f2 == "NONE" else f1 + "/" + f2
        short = SHORT.get(CODES[c]["a"], "") if CODES[c]["b"] == 2 else \
            SHORT.get(CODES[c]["a"], "") + " " + SHORT.get(CODES[c]["b"], "")
        emf = BINS[bn][2] if bn in BINS else 1.0
        t2.append(tabs([str(j), code_letters, str(bn), short, str(c), fname,
                        btype[boiler_kind(b)], noxname[nox_index(b)] if boiler_kind(b) != "gas" else "",
                        BOILER_CATS[b], PM_CATS[pm], SO2_CATS[so2], str(rec["units"]),
                        "%.1f" % rec["mw"], "%.2f" % emf, "", "", "", "", "", "",
                        str(b), str(pm), str(so2)]))
    files["translation table 2.txt"] = t2

    tav = ["Factors of the series bins (second unit tested, first unit from its own bin)",
           tabs(["BIN", "EMF", "CODE", "FIRST_UNIT_BIN", "SECOND_UNIT_EMF", "DESCRIPTION"])]
    stored = {}
    for b in sorted(SERIES_FIRST):
        code, desc, target, _ = BINS[b]
        first = SERIES_FIRST[b]
        tav.append(tabs([str(b), "%.3f" % target, code, str(first),
                         "%.3f" % (target / BINS[first][2]), desc]))
        stored[b] = float("%.3f" % target)
    files["tavrel factors.txt"] = tav

    sup = suppliers(1313)
    files[os.path.join("database2", "coal suppliers.txt")] = \
        [tabs(["SUPPLIER", "MINE", "COUNTY", "RANK", "SULFUR_PCT", "BTU_PER_LB", "ASH_PCT",
               "HG_PPM", "CL_PPM"])] + [tabs(r) for r in sup]

    pf = ["Method-2 factors: speciation of the furnace mercury, then the capture of the devices",
          tabs(["BOILER_TYPE", "NOX", "CONTROL_CLASS", "FUEL", "BOILER", "NOX_NAME",
                "CLASS_NAME", "FUEL_NAME", "SOURCE", "PART", "OXID", "ELEM"])]
    bnames = ["CONV/PC", "CYCLONE", "STOKER", "FBC", "COAL GAS", "ALL"]
    nnames = ["NOX", "NOX/SCR", "NOX/SNCR", "NONOX", "NONOX/SCR", "NONOX/SNCR", "ALL"]
    cnames = {0: "none", 4: "hot ESP", 5: "dry scrub"}
    fnames = {3: "Bit", 4: "Subbit", 5: "Lig", 8: "W Bit", 13: "other", 14: "Subbit/Bit",
              15: "Bit/subBit", 16: "Subbit/PetCoke", 17: "Bit/PetCoke", 18: "Bit/WasteBit"}
    pfrows = partfactor_rows()
    for (b, n, c, f, split) in pfrows:
        pf.append(tabs([str(b), str(n), str(c), str(f), bnames[b], nnames[n], cnames[c],
                        fnames[f], "est.", "%.4f" % split[0], "%.4f" % split[1], "%.4f" % split[2]]))
    for (k, name, ep, eo, ee) in DEVICES:
        pf.append(tabs([str(k), "device", name, "", "%.3f" % ep, "%.3f" % eo, "%.3f" % ee]))
    files[os.path.join("database2", "partfactors.txt")] = pf

    files["states.prn"] = ["%s %3d" % (c, r) for c, r in STATES]

    # ---- read the tests back as the system does and list the bins ------------
    runs = []
    for ttype, name in ((1, "boilertest.txt"), (3, "pmtest.txt"), (2, "so2test.txt")):
        for line in files[name][2:]:
            f = line.split("\t")
            if f[0].rstrip() == "":
                continue
            runs.append(Run(ttype, f + [""] * (20 - len(f))))
    trows_marked = [(n, b, u, 2 if b in stored else line, fuel) for (n, b, u, line, fuel) in trows]
    listing = {b: bin_listing(b, runs, trows_marked, stored) for b in range(0, 45)}
    catf = category_factors(runs)

    # estimate of the emissions as the national report makes it
    def bin_factor(b):
        if b == UNITY_BIN or b == 90:
            return 1.0
        return min(1.0, listing[b]["factor"])

    def bin_fracs(b):
        if b == UNITY_BIN:
            return (1.0, 1.0, 1.0)
        return listing[b]["fractions"]

    emit = 0.0
    species = [0.0, 0.0, 0.0]
    state_emit = {}
    unit_emit = []
    no_bin = 0
    for u in units:
        e_u = 0.0
        for c in plant_codes(u.plant):
            b = unit_bin(u, c, rowmap)
            if b == 90:
                no_bin += 1
                continue
            e = sum(bin_factor(b) * 0.0009072 * t * conc[(u.index, m, cc)]
                    for (m, cc), t in u.burn.items() if cc == c)
            fr = bin_fracs(b)
            for i in range(3):
                species[i] += fr[i] * e
            e_u += e
        emit += e_u
        state_emit[u.plant.state] = state_emit.get(u.plant.state, 0.0) + e_u
        unit_emit.append(e_u)

    # ---- read the files back as the imports do ----------------------------------
    for ok, text in verify_files(files, sites, units, fl):
        check(ok, text)

    # ---- write ----------------------------------------------------------------
    for name, lines in files.items():
        write_lines(os.path.join(out, name), lines)

    # ---- summary figures --------------------------------------------------------
    n_units = len(units)
    n_plants = len(fl.plants)
    cap = sum(u.mw for u in units)
    dry = sum(t for u in units for t in u.burn.values())
    month_dry = [sum(t for u in units for (m, c), t in u.burn.items() if m == mm) for mm in range(1, 13)]
    n_analyses = sum(hg_count.values())
    n_nd = sum(1 for r in rows if r[5])
    hg_tons = hg_kg * 0.0011023
    emit_tons = emit * 0.0011023
    owners = 1 + sum(1 for a, b in zip(fl.plants, fl.plants[1:]) if a.owner != b.owner)
    operators = 1 + sum(1 for a, b in zip(fl.plants, fl.plants[1:]) if a.operator != b.operator)
    rank_dry = {}
    for u in units:
        for (m, c), t in u.burn.items():
            g = family_group(c)
            rank_dry[g] = rank_dry.get(g, 0.0) + t
    classes = [0, 0, 0, 0]
    class_cap = [0.0] * 4
    for u in units:
        k = size_class(u.mw)
        classes[k] += 1
        class_cap[k] += u.mw
    kinds = {}
    pmdev = {}
    so2dev = {}
    noxk = {}
    for u in units:
        kinds[boiler_kind(u.boiler)] = kinds.get(boiler_kind(u.boiler), 0) + 1
        pmdev[pm_device(u.pm)] = pmdev.get(pm_device(u.pm), 0) + 1
        so2dev[so2_device(u.so2)] = so2dev.get(so2_device(u.so2), 0) + 1
        nm = BOILER_CATS[u.boiler]
        nk = "scr" if "SCR" in nm else "sncr" if "SNCR" in nm else "none" if "NONOX" in nm else \
            "nox" if "NOX" in nm else "other"
        noxk[nk] = noxk.get(nk, 0) + 1
    wall = sum(1 for u in units if u.boiler in (1, 3, 13, 20, 12, 25, 15))
    tang = sum(1 for u in units if u.boiler in (8, 9, 19, 23, 24))
    fgd_cap = sum(u.mw for u in units if so2_device(u.so2) == "wet")
    cf_w = sum(u.mw * u.cf for u in units) / cap
    hr_w = sum(u.mw * u.cf * u.hr for u in units) / sum(u.mw * u.cf for u in units)
    unit_emit_sorted = sorted(unit_emit)
    k39 = int(round(0.39 * n_units))
    skew = sum(unit_emit_sorted[:k39]) / emit
    top15 = ["TX", "PA", "OH", "IN", "WV", "IL", "KY", "AL", "MI", "GA", "MO", "NC", "TN", "FL", "ND"]
    top15_share = sum(state_emit.get(s, 0.0) for s in top15) / emit
    tx_share = state_emit.get("TX", 0.0) / emit
    n_fuel_lines = len(fuel_lines) - 1
    n_runs = len(runs)
    n_boiler = sum(1 for r in runs if r.ttype == 1)
    n_pm = sum(1 for r in runs if r.ttype == 3)
    n_so2 = sum(1 for r in runs if r.ttype == 2)
    months_per_plant = {}
    for r in rows:
        months_per_plant[(r[0].index, r[1])] = months_per_plant.get((r[0].index, r[1]), 0) + 1
    min_per_month = min(months_per_plant.values())
    per_plant_months = sum(1 for p in fl.plants for m in range(1, 13)
                           if (p.index, m) in months_per_plant)
    codes_per_plant = max(len(plant_codes(p)) for p in fl.plants)

    # ---- self-check -------------------------------------------------------------
    check(1100 <= n_units <= 1180, "units %d near 1,140" % n_units)
    check(440 <= n_plants <= 480, "plants %d near 460" % n_plants)
    check(all(1 <= len(p.units) <= 9 for p in fl.plants), "1 to 9 units a plant")
    check(owners <= 500 and operators <= 500, "owners %d and operators %d within 500" % (owners, operators))
    check(len(cfg) <= 280, "unit-configuration rows %d leave room in the 300 rows" % len(cfg))
    check(len(sites) <= 81, "translation rows %d within the 81 that the listing scans" % len(sites))
    check(n_runs <= 500, "test runs %d within 500" % n_runs)
    check(30000 <= n_analyses <= 40000, "analyses %d within 30,000 to 40,000" % n_analyses)
    check(n_analyses <= 55000, "analyses within the 55,000 rows")
    burn_months = sum(1 for p in fl.plants for m in range(1, 13)
                      if any(mm == m for u in p.units for (mm, c) in u.burn))
    check(min_per_month >= 3 and per_plant_months == burn_months,
          "at least three analyses in every plant-month with burn (minimum %d)" % min_per_month)
    check(0.01 <= n_nd / len(rows) <= 0.03, "non-detects %.2f %% within 1 to 3 %%" % (100.0 * n_nd / len(rows)))
    check(abs(hg_tons - 75.0) < 1.5, "mercury in coal %.2f short tons near 75" % hg_tons)
    check(abs(dry / 770e6 - 1.0) < 0.01, "dry coal %.1f million short tons near 770" % (dry / 1e6))
    check(max(abs(month_dry[m] / dry * 100.0 - MONTH_SHAPE[m]) for m in range(12)) < 0.02,
          "monthly burn follows the seasonal shape")
    check(no_bin == 0, "every plant fuel of every unit has a bin (%d without)" % no_bin)
    check(codes_per_plant <= 3, "at most three fuel codes a plant (%d)" % codes_per_plant)
    check(len(pfrows) == 51, "51 method-2 speciation rows")
    check(all(listing[b]["n"] > 0 for b in range(45)), "every bin 0 to 44 lists test runs")
    for b in range(45):
        if listing[b]["n"] and b not in SERIES_FIRST:
            check(abs(listing[b]["mean"] / BINS[b][2] - 1.0) < 0.02,
                  "bin %d factor %.4f centres on %.2f" % (b, listing[b]["mean"], BINS[b][2]))
        if b in SERIES_FIRST and listing[b]["n"]:
            want = BINS[b][2] / BINS[SERIES_FIRST[b]][2]
            check(abs(listing[b]["second"] / want - 1.0) < 0.03,
                  "bin %d second-unit factor %.4f centres on %.3f" % (b, listing[b]["second"], want))
    check(all(len(s.name) <= 20 for s in sites), "test site names fit 20 characters")
    check(all(len(p.name) <= 50 for p in fl.plants), "plant names fit 50 characters")
    check(len({p.name for p in fl.plants}) == n_plants, "plant names differ")
    check(len({p.pfcode for p in fl.plants}) == n_plants, "plant codes differ")
    check(all(len(p.owner) <= 35 for p in fl.plants), "owner names fit 35 characters")
    bins_in_fleet = sorted({unit_bin(u, u.code, rowmap) for u in units})
    check(all(b in listing and listing[b]["n"] > 0 for b in bins_in_fleet),
          "every bin that a unit uses has test runs")

    # ---- EXPECTED.txt -----------------------------------------------------------
    exp = ["# Expected figures of the sample data set, written by tools/make_sample.py.",
           "# Tab-separated records; the first field names the record.",
           "# Counts are what the imports of the full update should find; factors are",
           "# the values the bin listing and the factor derivation compute from the runs",
           "# (double precision; the program's single-precision values agree to about 1e-5).",
           "# Order of the full update: unit export, analyses, fuel use, second pass,",
           "# bin tables, series factors, tests, concentration fill.  The bin factors of",
           "# bins that are not series bins come from the bin listing (Bin calculations)."]

    def rec(*fields):
        exp.append("\t".join(str(x) for x in fields))

    rec("count", "units", n_units)
    rec("count", "plants", n_plants)
    rec("count", "owners", owners)
    rec("count", "operators", operators)
    rec("count", "analysis_lines", n_analyses)
    for q in (1, 2, 3, 4):
        rec("count", "analysis_lines_q%d" % q, hg_count[q])
    rec("count", "analysis_nondetects", n_nd)
    rec("count", "analysis_unknown_plant", 6)
    rec("count", "analysis_unknown_plant_code", retired_code)
    rec("count", "fuel_use_lines", n_fuel_lines)
    rec("count", "fuel_use_nothing_burned_lines", nothing_lines)
    rec("count", "fuel_use_unknown_plant_lines", retired_lines)
    rec("count", "test_runs", n_runs)
    rec("count", "test_runs_boiler", n_boiler)
    rec("count", "test_runs_pm", n_pm)
    rec("count", "test_runs_so2", n_so2)
    rec("count", "test_sites", len(sites))
    rec("count", "translation_rows", len(sites))
    rec("count", "unit_configuration_rows", len(cfg))
    rec("count", "series_factor_lines", len(stored))
    rec("count", "efsummary_lines", 46)
    rec("count", "suppliers", len(sup))
    rec("count", "partfactors_speciation_rows", 51)
    rec("count", "partfactors_device_rows", len(DEVICES))
    rec("count", "states", len(STATES))
    rec("total", "capacity_mw", "%.1f" % cap)
    rec("total", "dry_short_tons", "%.0f" % dry)
    rec("total", "hg_in_coal_kg", "%.1f" % hg_kg)
    rec("total", "hg_in_coal_short_tons", "%.3f" % hg_tons)
    rec("total", "hg_emitted_kg", "%.1f" % emit)
    rec("total", "hg_emitted_short_tons", "%.3f" % emit_tons)
    rec("total", "speciation_particulate", "%.4f" % (species[0] / emit))
    rec("total", "speciation_oxidized", "%.4f" % (species[1] / emit))
    rec("total", "speciation_elemental", "%.4f" % (species[2] / emit))
    for m in range(12):
        rec("month", m + 1, "%.0f" % month_dry[m])
    for k in range(1, 14):
        rec("fuel", k, FUEL_NAMES[k])
    seen = []
    for u in units:
        if u.supplemental and u.supplemental not in seen:
            seen.append(u.supplemental)
    for k, name in enumerate(seen, start=14):
        rec("fuel", k, name)
    for i in range(1, len(BOILER_CATS)):
        rec("category", "boiler", i, BOILER_CATS[i])
    for i in range(1, len(SO2_CATS)):
        rec("category", "so2", i, SO2_CATS[i])
    for i in range(1, len(PM_CATS)):
        rec("category", "pm", i, PM_CATS[i])
    for st, _ in STATES:
        if st in state_emit:
            rec("state", st, "%.4f" % (state_emit[st] / emit))
    reported = {37: [], 38: [], 39: [], 40: []}
    for line in files["partIIExport.txt"][2:]:
        f = split_line(line)
        for col in reported:
            name = f[col].upper()
            if name and name not in reported[col]:
                reported[col].append(name)
    def cogen(code):
        if "-" in code:
            return False
        return leading_number(code) > 10001 or "AESHI" in code
    rec("count", "cogeneration_units", sum(1 for u in units if cogen(u.plant.pfcode)))
    rec("count", "error_log_lines_of_the_imports", 6 + retired_lines)
    rec("count", "reported_boiler_names", len(reported[37]))
    rec("count", "reported_nox_names", len(reported[38]))
    rec("count", "reported_so2_names", len(reported[39]))
    rec("count", "reported_pm_names", len(reported[40]))
    exp.append("# unit: number, plant number, plant code, unit id, MW, boiler/NOx, particulate and")
    exp.append("#       SO2 categories, then fuel code:dry short tons:mean ppm of each fuel burned")
    byidx = {u.index: u for u in units}
    for idx in [1, 2, 26, TIRE_UNIT] + sorted(FIXED_UNITS) + [n_units]:
        u = byidx[idx]
        per = []
        for c in sorted({c for (m, c) in u.burn}):
            t = sum(v for (m, cc), v in u.burn.items() if cc == c)
            hg = sum(v * conc[(u.index, m, cc)] for (m, cc), v in u.burn.items() if cc == c)
            per.append("%d:%.1f:%.5f" % (c, t, hg / t))
        rec("unit", idx, u.plant.index, u.plant.pfcode, u.uid, "%.1f" % u.mw, u.boiler, u.pm,
            u.so2, " ".join(per))
    exp.append("# plant: number, plant code, state, units, name")
    for p in [fl.plants[0], fl.plants[1], fl.plants[-1]] + \
            [q for q in fl.plants if q.pfcode == "AESHI"]:
        rec("plant", p.index, p.pfcode, p.state, len(p.units), p.name)
    rec("fixed_unit", TIRE_UNIT, 212, 3)
    for idx, b in sorted(FIXED_UNITS.items()):
        rec("fixed_unit", idx, "any", b)
    exp.append("# bin: number, code, configuration, target factor, runs listed, listed factor")
    exp.append("#      (mean of the runs, or the series factor kept), mean of the runs,")
    exp.append("#      sample sd, particulate, oxidized and elemental fractions, sites, units")
    units_in_bin = {}
    for u in units:
        b = unit_bin(u, u.code, rowmap)
        units_in_bin[b] = units_in_bin.get(b, 0) + 1
    for b in range(45):
        L = listing[b]
        code, desc, target, _ = BINS[b]
        rec("bin", b, code, desc, "%.2f" % target, L["n"], "%.5f" % L["factor"],
            "%.5f" % L["mean"], "%.5f" % L["sd"], "%.5f" % L["fractions"][0],
            "%.5f" % L["fractions"][1], "%.5f" % L["fractions"][2], site_count.get(b, 0),
            units_in_bin.get(b, 0))
    exp.append("# series: bin, factor kept (from the series factor file), first-unit bin,")
    exp.append("#         second-unit average of the runs, first-unit correction")
    for b in sorted(SERIES_FIRST):
        L = listing[b]
        rec("series", b, "%.3f" % stored[b], SERIES_FIRST[b], "%.5f" % L["second"],
            "%.5f" % (stored[b] / L["second"]))
    exp.append("# config: published configuration, coal, bin it lands in, published factor,")
    exp.append("#         factor of that bin (listed, before the cap at 1), note")
    cal = [("cold-side ESP", [("bituminous", 1, 0.64, ""), ("subbituminous", 13, 0.97, ""),
                              ("lignite", 21, 1.00, "measured 1.04")]),
           ("hot-side ESP", [("bituminous", 4, 0.91, ""), ("subbituminous", 14, 0.94, ""),
                             ("lignite", 21, 0.98, "approximated by the lignite ESP-CS bin")]),
           ("fabric filter", [("bituminous", 7, 0.10, ""), ("subbituminous", 15, 0.28, ""),
                              ("lignite", 33, 0.90, "")]),
           ("particle scrubber", [("bituminous", 5, 0.90, ""), ("subbituminous", 16, 0.91, ""),
                                  ("lignite", 35, 0.95, "")]),
           ("spray dryer + ESP", [("bituminous", 6, 0.50, ""), ("subbituminous", 17, 0.65, ""),
                                  ("lignite", 34, 0.95, "approximated by the lignite SDA bin")]),
           ("spray dryer + fabric filter", [("bituminous", 8, 0.02, ""), ("subbituminous", 18, 0.76, ""),
                                            ("lignite", 34, 1.00, "")]),
           ("cold-side ESP + wet FGD", [("bituminous", 10, 0.25, "series"), ("subbituminous", 19, 0.71, "series"),
                                        ("lignite", 36, 0.56, "series")]),
           ("hot-side ESP + wet FGD", [("bituminous", 11, 0.51, "series"), ("subbituminous", 20, 0.71, "series"),
                                       ("lignite", 36, 0.60, "approximated by the lignite ESP-CS FGD bin")]),
           ("fabric filter + wet FGD", [("bituminous", 12, 0.02, "series"),
                                        ("subbituminous", 15, 0.30, "approximated by the fabric filter bin"),
                                        ("lignite", 36, 0.60, "approximated by the lignite ESP-CS FGD bin")]),
           ("particle scrubber + wet FGD", [("bituminous", 5, 0.88, "modelled as the particle scrubber"),
                                            ("subbituminous", 16, 1.00, "modelled as the particle scrubber; measured 1.08"),
                                            ("lignite", 35, 0.67, "modelled as the particle scrubber")]),
           ("cyclone cold-side ESP", [("any", 24, 0.95, "published 0.85-1.00")]),
           ("stoker mechanical collector", [("any", 32, 0.95, "published 0.90-1.00")]),
           ("stoker ESP or fabric filter", [("any", 26, 0.60, "published 0.40-0.80")]),
           ("fluidized bed fabric filter", [("bituminous", 25, 0.05, "published 0.01-0.15"),
                                            ("waste bituminous", 27, 0.03, "published 0.01-0.15"),
                                            ("lignite", 29, 0.10, "published 0.01-0.15"),
                                            ("waste anthracite", 30, 0.05, "published 0.01-0.15"),
                                            ("subbituminous", 40, 0.10, "published 0.01-0.15")]),
           ("coal gas", [("bituminous", 0, 0.98, "published about 1.0")])]
    for cfgname, lst in cal:
        for coal, b, pub, note in lst:
            rec("config", cfgname, coal, b, "%.2f" % pub, "%.5f" % listing[b]["factor"], note)
    exp.append("# category: group (0 boiler/NOx, 1 SO2, 2 particulate), row, name, tests,")
    exp.append("#           total factor with average means")
    for g, i, name, n, t in catf:
        rec("emfactor", g, i, name, n, "%.5f" % t)
    exp.append("# check: the generator's own checks of the calibration (1 passed)")
    for ok, text in checks:
        rec("check", 1 if ok else 0, text)
    write_lines(os.path.join(out, "EXPECTED.txt"), exp)

    # ---- print the summary --------------------------------------------------------
    pr = print
    pr("Quentar sample data set written to %s" % out)
    pr("  units %d at %d plants (%d owners, %d operators), capacity %.0f MW" %
       (n_units, n_plants, owners, operators, cap))
    pr("  size classes: %s units, %s capacity" %
       ("/".join("%.0f%%" % (100.0 * c / n_units) for c in classes),
        "/".join("%.0f%%" % (100.0 * c / cap) for c in class_cap)))
    pr("  capacity factor %.3f, heat rate %.0f Btu/kWh" % (cf_w, hr_w))
    pr("  boilers: %s; PC wall %.0f%%, tangential %.0f%%" %
       (", ".join("%s %.1f%%" % (k, 100.0 * v / n_units) for k, v in sorted(kinds.items())),
        100.0 * wall / n_units, 100.0 * tang / n_units))
    pr("  particulate: %s" % ", ".join("%s %.1f%%" % (k, 100.0 * v / n_units) for k, v in sorted(pmdev.items())))
    pr("  SO2: %s; wet FGD capacity %.1f%%" %
       (", ".join("%s %.1f%%" % (k, 100.0 * v / n_units) for k, v in sorted(so2dev.items())),
        100.0 * fgd_cap / cap))
    pr("  NOx: %s" % ", ".join("%s %.1f%%" % (k, 100.0 * v / n_units) for k, v in sorted(noxk.items())))
    pr("  dry coal %.1f million short tons: %s" %
       (dry / 1e6, ", ".join("%s %.2f%%" % (k, 100.0 * v / dry) for k, v in sorted(rank_dry.items()))))
    pr("  analyses %d (%.2f%% non-detects, at least %d a plant-month)" %
       (n_analyses, 100.0 * n_nd / len(rows), min_per_month))
    pr("  fuel-use lines %d (%d nothing burned, %d of an unknown plant)" %
       (n_fuel_lines, nothing_lines, retired_lines))
    pr("  test runs %d (%d boiler, %d particulate, %d SO2) at %d sites" %
       (n_runs, n_boiler, n_pm, n_so2, len(sites)))
    pr("  bin table: %d translation rows, %d unit-configuration rows" % (len(sites), len(cfg)))
    pr("  Hg in coal %.2f short tons (%.0f kg); estimated emissions %.2f short tons" %
       (hg_tons, hg_kg, emit_tons))
    pr("  speciation of emissions: particulate %.1f%%, oxidized %.1f%%, elemental %.1f%%" %
       tuple(100.0 * x / emit for x in species))
    pr("  the 15 leading states emit %.1f%%, TX %.1f%%; smallest 39%% of units emit %.1f%%" %
       (100.0 * top15_share, 100.0 * tx_share, 100.0 * skew))
    top = sorted(state_emit.items(), key=lambda kv: -kv[1])[:15]
    pr("  state shares: %s" % ", ".join("%s %.1f" % (k, 100.0 * v / emit) for k, v in top))
    if os.environ.get("SAMPLE_DETAIL"):
        for st, _ in STATES:
            us = [u for u in units if u.plant.state == st]
            if not us:
                continue
            d = {}
            for u in us:
                for (m, c), t in u.burn.items():
                    d[family_group(c)] = d.get(family_group(c), 0.0) + t
            pr("    %s units %3d MW %6.0f dry %6.1f Mt %s emit %5.2f%%" %
               (st, len(us), sum(u.mw for u in us), sum(d.values()) / 1e6,
                " ".join("%s:%.0f" % (k, 100 * v / sum(d.values())) for k, v in sorted(d.items())),
                100.0 * state_emit.get(st, 0.0) / emit))
    failed = [t for ok, t in checks if not ok]
    pr("self-check: %d of %d passed" % (len(checks) - len(failed), len(checks)))
    for t in failed:
        pr("  FAILED: %s" % t)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
