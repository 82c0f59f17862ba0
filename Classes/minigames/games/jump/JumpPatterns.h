#pragma once
// The 21 platform patterns of tilt jump, fixed tables indexed by the pattern number 0 to 20.
// Note the names: matrixWidth holds the number of rows of a pattern and matrixHeight the number
// of columns. Gaps and the start range are in points; matrixDisOffX shifts each row to the right
// by that many platform widths. Each grid matrixN holds rows x columns cells row after row, row 0
// (the lowest) first and each row from its leftmost column: 1 for a platform, 0 for none.

constexpr int kJumpPatternCount = 21;

extern const int matrixWidth[kJumpPatternCount];     // rows
extern const int matrixHeight[kJumpPatternCount];    // columns
extern const int matrixDisX[kJumpPatternCount];      // gap between columns
extern const int matrixDisY[kJumpPatternCount];      // gap between rows
extern const float matrixDisOffX[kJumpPatternCount]; // shift of each row, in platform widths
extern const int matrixRandomMax[kJumpPatternCount]; // range of the random start x

extern const int matrix0[112];
extern const int matrix1[80];
extern const int matrix2[50];
extern const int matrix3[9];
extern const int matrix4[65];
extern const int matrix5[65];
extern const int matrix6[49];
extern const int matrix7[20];
extern const int matrix8[20];
extern const int matrix9[45];
extern const int matrix10[45];
extern const int matrix11[16];
extern const int matrix12[1];
extern const int matrix13[4];
extern const int matrix14[28];
extern const int matrix15[35];
extern const int matrix16[2];
extern const int matrix17[39];
extern const int matrix18[24];
extern const int matrix19[72];
extern const int matrix20[72];

// The grid of a pattern (matrix0 for 0 and so on); null outside 0 to 20.
[[nodiscard]] const int* jumpPatternGrid(int pattern);
