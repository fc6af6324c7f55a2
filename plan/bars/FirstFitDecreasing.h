#pragma once
// First-fit decreasing: the workshop's rule of thumb, the optimiser's first plan and the benchmark's yardstick.
// Pieces longest first, each onto the first open bar it fits; a new bar is a remnant that holds it when one
// is left, else the longest new length. Each new bar is then bought as short as its pieces allow.

#include "plan/bars/BarProblem.h"

BarSolution FirstFitDecreasing(const BarProblem& problem);

// Moves every new bar of a plan to the shortest new length that holds its pieces, and joins equal patterns.
BarSolution ShortenAndMerge(const BarProblem& problem, const BarSolution& plan);
