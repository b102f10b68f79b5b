#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace crepomante::draw {

// A small seeded generator (SplitMix64). The pictures must come out identical on every machine
// and with every standard library, so nothing here touches rand() or <random>'s distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {}

    std::uint64_t next();
    // Uniform in [0, 1), from the top 53 bits.
    double uniform();
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in 0 .. count - 1.
    int below(int count) { return static_cast<int>(uniform() * count); }

private:
    std::uint64_t state_;
};

// Smoothly interpolated value noise on an integer lattice, hashed from a seed (no tables, so
// two noises with different seeds are independent).
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : seed_(seed)
    {}

    // In [0, 1].
    double value(double x, double y) const;
    // Sum of octaves at doubling frequency, normalised back to [0, 1].
    double fbm(double x, double y, int octaves, double gain = 0.5) const;

private:
    double lattice(std::int64_t x, std::int64_t y) const;

    std::uint64_t seed_;
};

// A grey-scale field of doubles, for height maps and masks.
struct Field {
    int width = 0;
    int height = 0;
    std::vector<double> values;

    Field(int w, int h, double fill = 0.0)
        : width(w)
        , height(h)
        , values(static_cast<std::size_t>(w) * h, fill)
    {}

    double& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    double at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    // Clamped to the edges.
    double clamped(int x, int y) const;
};

// The red channel of a grey-scale drawing, as 0..1.
Field fieldFromImage(const QImage& image);
// Three box passes approximate a Gaussian of the given radius.
Field blurred(const Field& field, int radius);

// An image `scale` times larger than `size`, for drawing with the painter scaled and shrinking
// afterwards: finer edges and textures than the painter's own antialiasing gives.
QImage supersampled(QSize size, int scale, QColor fill);
QImage shrunk(const QImage& image, QSize size);

double clamp01(double value);
double smoothstep(double edge0, double edge1, double value);
QColor mix(QColor a, QColor b, double t);

}  // namespace crepomante::draw
