/*
 * Draws random numbers from one shared generator, whose fixed first seed repeats the same sequence
 * in each run until Reseed is called, or from a test function while one is set.
 */
#include "common/Random.h"

#include "common/Clock.h"

#include <QRandomGenerator>
#include <QTime>

#include <cmath>
#include <cstring>

namespace {

QRandomGenerator &generator()
{
    static QRandomGenerator instance(1u);
    return instance;
}

std::function<double()> &testSource()
{
    static std::function<double()> source;
    return source;
}

} // namespace

double nextRandomUnit()
{
    double r = testSource() ? testSource()() : generator().generateDouble();
    // The negated comparison also catches NaN, which would pass a plain r < 0.0 test.
    if (!(r >= 0.0) || r >= 1.0) // keeps the rule's bounds whatever a source gives
        r = 0.0;
    return r;
}

int RandomPick(int n)
{
    if (n < 1)
        return 1;
    const int pick = int(std::floor(n * nextRandomUnit())) + 1;
    return pick > n ? n : pick;
}

void Reseed()
{
    const double seconds = Clock::timeOfDay().msecsSinceStartOfDay() / 1000.0;
    quint64 bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    // Whole seconds leave the low half of the double all zero, so the high half is folded in to
    // make the seed differ.
    generator().seed(quint32(bits ^ (bits >> 32)));
}

void setRandomSourceForTesting(std::function<double()> source)
{
    testSource() = std::move(source);
}
