#include "minigames/games/jump/JumpPatterns.h"

// clang-format off
const int matrixWidth[kJumpPatternCount] = {14, 20, 5, 3, 13, 13, 7, 20, 20, 15, 15, 8, 1, 1, 4, 5, 1, 13, 4, 24, 24};
const int matrixHeight[kJumpPatternCount] = {8, 4, 10, 3, 5, 5, 7, 1, 1, 3, 3, 2, 1, 4, 7, 7, 2, 3, 6, 3, 3};
const int matrixDisX[kJumpPatternCount] = {10, 20, 5, 50, 5, 5, 5, 0, 0, 200, 200, 300, 0, 120, 20, 35, 350, 230, 40, 225, 225};
const int matrixDisY[kJumpPatternCount] = {10, 25, 200, 50, 50, 50, 5, 40, 40, 160, 160, 200, 0, 0, 200, 200, 0, 200, 200, 0, 0};
const float matrixDisOffX[kJumpPatternCount] = {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.5f, -0.5f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
const int matrixRandomMax[kJumpPatternCount] = {90, 340, 4, 360, 320, 320, 190, 10, 10, 60, 60, 220, 580, 40, 100, 10, 170, 0, 30, 10, 10};

// 14 rows of 8, row 0 (the lowest) first
const int matrix0[112] = {
    1, 1, 1, 1, 1, 1, 1, 1,
    0, 1, 1, 1, 1, 1, 1, 1,
    0, 0, 1, 1, 1, 1, 1, 1,
    0, 0, 0, 1, 1, 1, 1, 1,
    0, 0, 0, 0, 1, 1, 1, 1,
    0, 0, 0, 0, 0, 1, 1, 1,
    0, 0, 0, 0, 0, 0, 1, 1,
    0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0,
    1, 1, 0, 0, 0, 0, 0, 0,
    1, 1, 1, 0, 0, 0, 0, 0,
    1, 1, 1, 1, 0, 0, 0, 0,
    1, 1, 1, 1, 1, 0, 0, 0,
    1, 1, 1, 1, 1, 1, 0, 0,
};
// 20 rows of 4, row 0 (the lowest) first
const int matrix1[80] = {
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
    1, 1, 1, 1,
};
// 5 rows of 10, row 0 (the lowest) first
const int matrix2[50] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    0, 1, 1, 1, 1, 1, 1, 1, 1, 0,
    0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
    0, 0, 0, 1, 1, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 0, 0, 0, 0,
};
// 3 rows of 3, row 0 (the lowest) first
const int matrix3[9] = {
    1, 0, 1,
    0, 1, 0,
    1, 0, 1,
};
// 13 rows of 5, row 0 (the lowest) first
const int matrix4[65] = {
    1, 1, 0, 0, 0,
    0, 1, 1, 0, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 1, 1,
    0, 0, 1, 1, 0,
    0, 1, 1, 0, 0,
    1, 1, 0, 0, 0,
    0, 1, 1, 0, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 1, 1,
    0, 0, 1, 1, 0,
    0, 1, 1, 0, 0,
    1, 1, 0, 0, 0,
};
// 13 rows of 5, row 0 (the lowest) first
const int matrix5[65] = {
    0, 0, 0, 1, 1,
    0, 0, 1, 1, 0,
    0, 1, 1, 0, 0,
    1, 1, 0, 0, 0,
    0, 1, 1, 0, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 1, 1,
    0, 0, 1, 1, 0,
    0, 1, 1, 0, 0,
    1, 1, 0, 0, 0,
    0, 1, 1, 0, 0,
    0, 0, 1, 1, 0,
    0, 0, 0, 1, 1,
};
// 7 rows of 7, row 0 (the lowest) first
const int matrix6[49] = {
    0, 0, 0, 1, 0, 0, 0,
    0, 0, 1, 1, 1, 0, 0,
    0, 1, 1, 1, 1, 1, 0,
    1, 1, 1, 1, 1, 1, 1,
    0, 1, 1, 1, 1, 1, 0,
    0, 0, 1, 1, 1, 0, 0,
    0, 0, 0, 1, 0, 0, 0,
};
// 20 rows of 1, row 0 (the lowest) first
const int matrix7[20] = {
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
};
// 20 rows of 1, row 0 (the lowest) first
const int matrix8[20] = {
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
};
// 15 rows of 3, row 0 (the lowest) first
const int matrix9[45] = {
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
};
// 15 rows of 3, row 0 (the lowest) first
const int matrix10[45] = {
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
};
// 8 rows of 2, row 0 (the lowest) first
const int matrix11[16] = {
    1, 0,
    0, 1,
    1, 0,
    0, 1,
    1, 0,
    0, 1,
    1, 0,
    0, 1,
};
// 1 rows of 1, row 0 (the lowest) first
const int matrix12[1] = {
    1,
};
// 1 rows of 4, row 0 (the lowest) first
const int matrix13[4] = {
    1, 0, 0, 1,
};
// 4 rows of 7, row 0 (the lowest) first
const int matrix14[28] = {
    0, 0, 0, 1, 0, 0, 0,
    0, 0, 1, 0, 1, 0, 0,
    0, 1, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 0, 0, 1,
};
// 5 rows of 7, row 0 (the lowest) first
const int matrix15[35] = {
    0, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 1, 0,
    0, 0, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 1, 1,
    1, 1, 0, 0, 0, 0, 0,
};
// 1 rows of 2, row 0 (the lowest) first
const int matrix16[2] = {
    1, 1,
};
// 13 rows of 3, row 0 (the lowest) first
const int matrix17[39] = {
    0, 0, 1,
    0, 1, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    0, 1, 0,
    0, 0, 1,
    0, 1, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
};
// 4 rows of 6, row 0 (the lowest) first
const int matrix18[24] = {
    0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 0,
};
// 24 rows of 3, row 0 (the lowest) first
const int matrix19[72] = {
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 0, 0,
    0, 0, 0,
    0, 0, 0,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    0, 0, 0,
    0, 0, 0,
    0, 0, 0,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
    0, 0, 1,
};
// 24 rows of 3, row 0 (the lowest) first
const int matrix20[72] = {
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 1, 0,
    0, 0, 0,
    0, 0, 0,
    0, 0, 0,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    1, 0, 1,
    0, 0, 0,
    0, 0, 0,
    0, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
    1, 0, 0,
};
// clang-format on

const int* jumpPatternGrid(int pattern) {
    static const int* const grids[kJumpPatternCount] = {
        matrix0,  matrix1,  matrix2,  matrix3,  matrix4,  matrix5,  matrix6,
        matrix7,  matrix8,  matrix9,  matrix10, matrix11, matrix12, matrix13,
        matrix14, matrix15, matrix16, matrix17, matrix18, matrix19, matrix20};
    return pattern >= 0 && pattern < kJumpPatternCount ? grids[pattern] : nullptr;
}
