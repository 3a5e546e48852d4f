#pragma once

// A 16-byte steel bar record of the wall scaffold; no calculation reads it.
struct WallScaffoldBar
{
    double Length = 0;
    double Area = 0;
};
static_assert(sizeof(WallScaffoldBar) == 16);
