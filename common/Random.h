#pragma once
// The program's one random generator, shared by every window.

#include <functional>

// A whole number from 1 to n (n >= 1): the whole part of n * r, plus 1, for the generator's
// next r in [0, 1).
int RandomPick(int n);

// Seeds the generator afresh from the seconds since local midnight, with their fraction.
void Reseed();

// The generator's next number in [0, 1).
double nextRandomUnit();

// Tests: numbers in [0, 1) to use in place of the generator's (empty restores it).
void setRandomSourceForTesting(std::function<double()> source);
