#pragma once

#include <QTime>

#include <functional>
#include <random>

// The program's one random generator. Play reseeds it from the clock in seconds
// since midnight at fixed points; tests inject the clock (or a whole source) so
// that draws repeat.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Seeds the generator again from the clock, in seconds since midnight.
    virtual void reseed_from_clock() = 0;
    // A uniform number r in [0, 1).
    virtual double next_unit() = 0;

    // A uniform integer 1..m: the whole part of m * r + 1.
    int uniform_int(int m) { return static_cast<int>(m * next_unit()) + 1; }
};

// The generator used in play: a Mersenne twister reseeded from a clock.
class ClockRandomSource : public RandomSource {
public:
    using SecondsSinceMidnight = std::function<int()>;

    explicit ClockRandomSource(SecondsSinceMidnight clock = system_seconds_since_midnight)
        : clock_(std::move(clock)) { reseed_from_clock(); }

    // The clock's seconds are mixed with the state the generator had: two
    // reseeds within one second must not repeat one sequence, or draws made
    // one after the other (a round's words and the places of their meanings)
    // would come out in the same order.
    void reseed_from_clock() override
    {
        std::seed_seq seed{static_cast<unsigned>(clock_()), static_cast<unsigned>(engine_())};
        engine_.seed(seed);
    }
    double next_unit() override { return unit_(engine_); }

    static int system_seconds_since_midnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

private:
    SecondsSinceMidnight clock_;
    std::mt19937 engine_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};
