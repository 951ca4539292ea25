#pragma once

// The real roots of c0 + c1 t + c2 t^2 + c3 t^3 = 0 in closed form, each with its
// multiplicity (1, 2 or 3); returns how many (0 to 3). Roots are not sorted.
int solveCubic(const double coefficients[4], double roots[3], int multiplicities[3]);
