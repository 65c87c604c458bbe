#pragma once

#include <algorithm>
#include <vector>

// The middle of Values (the mean of the two middle ones for an even count): on a shared machine a
// single slow run moves it far less than the mean.
inline double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t middle = Values.size() / 2;
    return Values.size() % 2 == 1 ? Values[middle] : (Values[middle - 1] + Values[middle]) / 2;
}
