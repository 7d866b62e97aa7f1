#pragma once
// The round step of an axis's labels: the first of the multipliers times a
// power of ten, from `least` up, for which `fits` holds (the labels it gives
// stand apart). `least` itself when none up to 10^40 times it fits.
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace common {

template <class Fits>
double NiceStep(double least, std::initializer_list<double> multipliers, Fits fits) {
    double decade = std::pow(10.0, std::floor(std::log10(std::max(least, 1e-9))));
    for (int guard = 0; guard < 40; ++guard, decade *= 10) {
        for (double m : multipliers) {
            const double step = m * decade;
            if (step >= least && fits(step)) return step;
        }
    }
    return least;
}

}  // namespace common
