/*
 * Works out the active earth pressure coefficient KA in separate terms: by Coulomb, or by
 * Mononobe-Okabe with the seismic angle θk. θk is taken from Kh and Kv. Angles come in degrees,
 * and the stored figures pass through num::store.
 */
#include "conditions/ka_formulas.h"

#include <cmath>

#include "common/numbers.h"

namespace ka {

namespace {

double square(double x) { return x * x; }
double cosd(double degrees) { return std::cos(num::rad(degrees)); }
double sind(double degrees) { return std::sin(num::rad(degrees)); }
// θk = atan(Kh / (1 − Kv)) in radians; Kh 0.2 and Kv 0 give about 0.197 rad, or 11.31°.
float thetaRadians(float kh, float kv) { return num::store(num::atan(num::div(kh, 1.0 - kv))); }

}  // namespace

// The degrees are worked out from the radians as stored, not from the unrounded angle.
void storeSeismicTheta(Program& p) {
    p.seismicThetaRad = thetaRadians(p.seismicKh, p.seismicKv);
    p.seismicTheta = num::store(num::deg(p.seismicThetaRad));
}

float seismicTheta(float kh, float kv) { return num::store(num::deg(thetaRadians(kh, kv))); }

// With cosTheta 1 and no θk, these are the Mononobe-Okabe terms at θk = 0. A slope steeper than φ
// zeroes the sine, which drops the root term.
Terms coulombTerms(const Angles& a) {
    const double phi = a.phi, delta = a.delta, alpha = a.alpha, beta = a.beta;
    return {
        .numerator = square(cosd(phi - alpha)),
        .cosTheta = 1,
        .cos2Alpha = square(cosd(alpha)),
        .cosAlphaDelta = cosd(delta + alpha),
        .rootSinPhiDelta = sind(delta + phi),
        .rootSinPhiBeta = phi < beta ? 0.0 : sind(std::fabs(phi - beta)),
        .rootCosAlphaDelta = cosd(delta + alpha),
        .rootCosAlphaBeta = cosd(std::fabs(alpha - beta)),
    };
}

Terms mononobeOkabeTerms(const Angles& a, double thetaK, double Kv) {
    const double phi = a.phi, delta = a.delta, alpha = a.alpha, beta = a.beta;
    // The slope and θk together as the program stores them, against φ.
    const bool steeperThanPhi = num::store(beta + thetaK) > phi;
    return {
        .numerator = square(cosd(phi - alpha - thetaK)) * (1 - Kv),
        .cosTheta = cosd(thetaK),
        .cos2Alpha = square(cosd(alpha)),
        .cosAlphaDelta = cosd(delta + alpha + thetaK),
        .rootSinPhiDelta = sind(delta + phi),
        .rootSinPhiBeta = steeperThanPhi ? 0.0 : sind(std::fabs(phi - beta - thetaK)),
        .rootCosAlphaDelta = cosd(delta + alpha + thetaK),
        .rootCosAlphaBeta = cosd(std::fabs(alpha - beta)),
    };
}

double activeCoefficient(const Terms& t) {
    const double root = num::sqrt(
        num::div(t.rootSinPhiBeta * t.rootSinPhiDelta, t.rootCosAlphaBeta * t.rootCosAlphaDelta));
    return num::div(t.numerator, (t.cosTheta * t.cos2Alpha * t.cosAlphaDelta) * square(root + 1));
}

// The upper δ is 90 − θk − α, floored to hundredths; θk 10 and α 5 give 75.
Bounds wedgeDeltaBounds(float thetaK, double alpha) {
    return {0, false, std::floor((90.0 - thetaK - alpha) * 100) / 100, true, "゜"};
}

}  // namespace ka
