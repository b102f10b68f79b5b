#pragma once

// Test doubles for the generator's seams: a RandomSource that returns chosen values and records
// every reseed, and the clock that always reads the same. Plain C++: usable from any test
// framework.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "generator/random_source.h"
#include "tests/support/fixed_clock.h"

namespace crepomante::testing {

// The r that makes Int(r * n + k) give value: the middle of value's interval, so it survives the
// single-precision rounding. budgetDraw(b) giving v is rFor(v, b, 1) for b >= 1.
constexpr float rFor(int value, int n, int k = 0)
{
    return static_cast<float>((value - k + 0.5) / n);
}

// The largest single-precision r below 1.
inline constexpr float kLargestR = 1.0f - 1.0f / 16777216.0f;

// Returns the scripted values in order. A draw past the end of the script throws
// std::logic_error (a test framework reports it as a failure with its message), unless
// thenRepeat gave a value to go on with. Records the run as a trace: 'c' for a reseed with a
// value, 's' for a reseed without one, 'd' for a draw.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<float> values)
        : values_(values)
    {}
    explicit ScriptedRandomSource(std::vector<float> values)
        : values_(std::move(values))
    {}

    ScriptedRandomSource& then(std::initializer_list<float> values)
    {
        values_.insert(values_.end(), values);
        return *this;
    }
    ScriptedRandomSource& then(float value, std::size_t times)
    {
        values_.insert(values_.end(), times, value);
        return *this;
    }
    // Once the script is used up, every draw returns value.
    ScriptedRandomSource& thenRepeat(float value)
    {
        repeat_ = value;
        return *this;
    }

    float next() override
    {
        trace_ += 'd';
        if (drawn_ < values_.size())
            return values_[drawn_++];
        if (repeat_) {
            ++drawn_;
            return *repeat_;
        }
        throw std::logic_error("ScriptedRandomSource: script of " + std::to_string(values_.size()) +
                               " values ran out; trace so far: " + trace_);
    }
    void reseed(float seed) override
    {
        trace_ += 'c';
        seeds_.push_back(seed);
    }
    void reseed() override { trace_ += 's'; }

    const std::string& trace() const { return trace_; }
    std::size_t draws() const { return drawn_; }
    std::size_t remaining() const { return drawn_ < values_.size() ? values_.size() - drawn_ : 0; }
    std::size_t count(char event) const
    {
        std::size_t n = 0;
        for (char c : trace_)
            n += c == event ? 1 : 0;
        return n;
    }
    std::size_t clockReseeds() const { return count('c'); }
    std::size_t seedlessReseeds() const { return count('s'); }
    // The values given to the reseeds with a value, in order.
    const std::vector<float>& seeds() const { return seeds_; }

private:
    std::vector<float> values_;
    std::size_t drawn_ = 0;
    std::optional<float> repeat_;
    std::string trace_;
    std::vector<float> seeds_;
};

}  // namespace crepomante::testing
