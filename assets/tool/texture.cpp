/*
 * Supplies the repeatable randomness, noise and softening that the pictures are built from. Noise
 * has no running state: fbm adds up layers of value, which blends four results of lattice, a hash
 * of the seed and a grid point, so pixels can be computed in any order. Rng instead advances its
 * state with each call, so there the order of calls matters. Fields hold one double per pixel;
 * blurred runs box averages over them and reads past the edges through clamped.
 */
#include "texture.h"

#include <algorithm>
#include <cmath>

namespace crepomante::draw {

// The SplitMix64 generator: a counter moved on by a fixed odd step, then scrambled. It relies on
// unsigned arithmetic wrapping round.
std::uint64_t Rng::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // is at least 0 and below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::lattice(std::int64_t x, std::int64_t y) const
{
    std::uint64_t h = seed_ * 0x9E3779B97F4A7C15ULL;
    // The cast wraps negative coordinates to large unsigned values, which is well defined. x is
    // scrambled before y joins in, so swapping the two gives a different hash.
    h ^= static_cast<std::uint64_t>(x) * 0xC2B2AE3D27D4EB4FULL;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    h ^= static_cast<std::uint64_t>(y) * 0x165667B19E3779F9ULL;
    h = (h ^ (h >> 32)) * 0x94D049BB133111EBULL;
    h ^= h >> 29;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::value(double x, double y) const
{
    // floor, not a plain cast, keeps cells even across zero: -0.3 belongs to cell -1 with fraction
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    // Quintic fade: no visible lattice creases in the embossed textures.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double u = fade(x - fx);
    const double v = fade(y - fy);
    const double a = lattice(ix, iy);
    const double b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1);
    const double d = lattice(ix + 1, iy + 1);
    // Blends along x on the upper and lower edges of the cell, then between them along y. The
    // result never leaves the range of the four corners.
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

double Noise::fbm(double x, double y, int octaves, double gain) const
{
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that lattice points do not line up.
        sum += amplitude * value(x + octave * 17.31, y - octave * 9.77);
        // Dividing by the summed amplitudes keeps the result within 0 to 1 for a positive gain.
        // Four octaves at gain 0.5 add up to 1.875. At least one octave is needed, or this becomes
        // 0 / 0.
        total += amplitude;
        amplitude *= gain;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}

// Repeats the border pixels outwards. The field needs at least one row and one column, or the
// clamp limits cross.
double Field::clamped(int x, int y) const
{
    return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

// Takes only the red channel, which is enough for a black and white mask. The conversion ensures
// that each pixel can be read as a QRgb.
Field fieldFromImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Field field(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            field.at(x, y) = qRed(line[x]) / 255.0;
    }
    return field;
}

namespace {

Field boxPass(const Field& in, int radius, bool horizontal)
{
    Field out(in.width, in.height);
    const int window = 2 * radius + 1;
    const int outer = horizontal ? in.height : in.width;
    const int inner = horizontal ? in.width : in.height;
    for (int o = 0; o < outer; ++o) {
        auto sample = [&](int i) { return horizontal ? in.clamped(i, o) : in.clamped(o, i); };
        double sum = 0.0;
        for (int i = -radius; i <= radius; ++i)
            sum += sample(i);
        for (int i = 0; i < inner; ++i) {
            (horizontal ? out.at(i, o) : out.at(o, i)) = sum / window;
            // Slides the window by adding the entering sample and dropping the leaving one, so the
            // cost per pixel does not grow with the radius. With radius 1, the row 0, 0, 3 becomes
            // 0, 1, 2.
            sum += sample(i + radius + 1) - sample(i - radius);
        }
    }
    return out;
}

}  // namespace

Field blurred(const Field& field, int radius)
{
    Field result = field;
    if (radius <= 0)
        return result;
    // Three box blurs in a row come close to a Gaussian. Together they reach three times the
    // radius, so radius 6 spreads a pixel up to 18 away.
    for (int pass = 0; pass < 3; ++pass)
        result = boxPass(boxPass(result, radius, true), radius, false);
    return result;
}

QImage supersampled(QSize size, int scale, QColor fill)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage shrunk(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double value)
{
    // The edges must differ. A value a quarter of the way between them gives 0.0625 * 2.5, about
    // 0.16.
    const double t = clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QColor mix(QColor a, QColor b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace crepomante::draw
