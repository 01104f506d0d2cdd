#pragma once
// Twips and screen pixels: 1440 twips to the inch, so 15 twips a pixel at the
// usual 96 dots per inch; other logical resolutions scale in proportion.

#include <cmath>

namespace qtfront {

class Twips {
public:
    explicit Twips(double logical_dpi = 96) : per_pixel_(1440.0 / (logical_dpi > 0 ? logical_dpi : 96)) {}

    [[nodiscard]] double per_pixel() const { return per_pixel_; }
    [[nodiscard]] int to_pixels(double twips) const { return static_cast<int>(std::lround(twips / per_pixel_)); }
    [[nodiscard]] double to_twips(double pixels) const { return pixels * per_pixel_; }

private:
    double per_pixel_;
};

}  // namespace qtfront
