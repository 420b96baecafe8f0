// Program-wide values of the section design: the per-location results, indexed by the
// check location r (1, 2, 5 to 10; 3 and 4 never exist), and the values kept beside them.
#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

// One value per check location, indexed by r.
template <class T>
using PerLocation = std::array<T, 11>;

struct SectionValues {
    // 1 while the section stress check is current, 0 after an invalidation;
    // unset before its first assignment, which counts as 0.
    std::optional<int> sectionCheckDone;
    int sectionCheckDoneValue() const { return sectionCheckDone.value_or(0); }

    // The results of each location; overwritten by the next computation, and emptied only
    // for a location the wall does not have.
    PerLocation<std::string> barName{};
    PerLocation<float> barArea{};            // cm2, one bar (a pair: the mean)
    PerLocation<float> barPerimeter{};       // cm
    PerLocation<float> rebarCover{};         // mm
    PerLocation<float> effectiveCover{};     // mm, d'
    PerLocation<float> memberThickness{};    // cm, D
    PerLocation<float> effectiveDepth{};     // cm, d
    PerLocation<float> leverArm{};           // cm, j·d
    PerLocation<float> designMoment{};       // N·cm per metre
    PerLocation<float> designShear{};        // N per metre
    PerLocation<float> loadMoment{};         // kN·m per metre, M1
    PerLocation<float> reactionMoment{};     // kN·m per metre, M2
    PerLocation<float> loadShear{};          // kN per metre, S1
    PerLocation<float> reactionShear{};      // kN per metre, S2
    PerLocation<float> requiredSteelArea{};  // cm2 per metre
    PerLocation<float> requiredPerimeter{};  // cm per metre
    PerLocation<float> barsForArea{};
    PerLocation<float> barsForBond{};
    PerLocation<float> barsPerMetre{};
    PerLocation<float> computedSpacing{};    // mm
    PerLocation<float> designSpacing{};      // mm
    PerLocation<float> steelRatio{};         // p
    PerLocation<float> neutralAxisRatio{};   // k
    PerLocation<float> leverArmRatio{};      // j
    PerLocation<float> concreteStress{};     // σc, N/mm2
    PerLocation<float> rebarStress{};        // σs, N/mm2
    PerLocation<float> shearStress{};        // τc, N/mm2

    // Values of the upright-wall locations 1 and 2 (kN per metre, m); each keeps its own.
    PerLocation<float> sectionPAX{}, sectionDeltaPAX{};
    PerLocation<float> wallWeightAbove{}, wallWeightArm{};
    PerLocation<float> backSoilArm{};
    // The back soil above location 1 (m2, m) and the rectangle and triangle it is made of.
    float upperBackSoilArea = 0, upperBackSoilCentroid = 0;
    float upperSoilRectArea = 0, upperSoilTriArea = 0, upperSoilRectArm = 0, upperSoilTriArm = 0;
    // Fixed-end moments shared by locations 5, 6 and 7, kN·m per metre.
    float fixedEndC1 = 0, fixedEndC21 = 0, fixedEndC22 = 0, fixedEndC2 = 0;

    // The further quantities that a location's page prints, as its design worked them out.
    // They are not saved (opening a project works them out again) and go with the row:
    // an emptied row or a dropped section result leaves none of them to print.
    // H is a single, as the design takes it; the others are intermediates the design works
    // out in double and keeps so: the page prints them to their last digit as worked out,
    // and nothing after them is worked out from a rounded copy.
    PerLocation<float> soilDepth{};           // m, H: the back soil pressing on an upright-wall location
    PerLocation<double> pressureCosine{};     // cos(θ＋δ) of the earth pressure on it
    PerLocation<double> backSoilWeight{};     // kN per metre, W2: the back soil above it
    PerLocation<double> surchargeArm{};       // m, y3: the arm of the surcharge inertia above it
    PerLocation<double> contactLength{};      // m, c: the heel's contact beyond its root
    PerLocation<double> providedSteelArea{};  // mm2 per metre, As: the bars at the design spacing

    void clearDesignQuantities(int loc) {
        soilDepth[loc] = 0;
        for (PerLocation<double>* field : {&pressureCosine, &backSoilWeight, &surchargeArm, &contactLength, &providedSteelArea})
            (*field)[loc] = 0;
    }

    // A location the wall does not have holds nothing, as in a fresh program.
    void clearLocation(int loc) { takeLocation(SectionValues{}, loc); }
    // Everything of one location as another set of values holds it (what was kept of a row
    // given back).
    void takeLocation(const SectionValues& from, int loc) {
        barName[loc] = from.barName[loc];
        for (PerLocation<float> SectionValues::*field : kFloatFields) (this->*field)[loc] = (from.*field)[loc];
        for (PerLocation<double> SectionValues::*field : kDoubleFields) (this->*field)[loc] = (from.*field)[loc];
    }

    // Section earth-pressure coefficient and the surcharge-inertia height of the section design.
    float activeCoefficientSection = 0;
    float sectionSurchargeInertiaHeight = 0;

private:
    using SV = SectionValues;
    static constexpr PerLocation<float> SV::*kFloatFields[] = {
        &SV::barArea,         &SV::barPerimeter,    &SV::rebarCover,        &SV::effectiveCover,   &SV::memberThickness,
        &SV::effectiveDepth,  &SV::leverArm,        &SV::designMoment,      &SV::designShear,      &SV::loadMoment,
        &SV::reactionMoment,  &SV::loadShear,       &SV::reactionShear,     &SV::requiredSteelArea, &SV::requiredPerimeter,
        &SV::barsForArea,     &SV::barsForBond,     &SV::barsPerMetre,      &SV::computedSpacing,  &SV::designSpacing,
        &SV::steelRatio,      &SV::neutralAxisRatio, &SV::leverArmRatio,    &SV::concreteStress,   &SV::rebarStress,
        &SV::shearStress,     &SV::sectionPAX,      &SV::sectionDeltaPAX,   &SV::wallWeightAbove,  &SV::wallWeightArm,
        &SV::backSoilArm,     &SV::soilDepth};
    static constexpr PerLocation<double> SV::*kDoubleFields[] = {&SV::pressureCosine, &SV::backSoilWeight, &SV::surchargeArm,
                                                                 &SV::contactLength, &SV::providedSteelArea};
};
