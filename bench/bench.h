// Speed is shown as ratios within one run, so that the figures mean the same on any machine.
// Each folder here is one program that defines Measure().

#pragma once

#include <QString>

#include <functional>

namespace bench {

// Called with an application object, and with settings and temporary files in a folder of its own.
void Measure();

// The time that `work` takes: the least of `repeats` runs.
double Seconds(const std::function<void()>& work, int repeats = 1);

void Heading(const QString& title);

// A row of the table: `figure` should be at most `limit`. `remark` gives the times behind it.
void Row(const QString& work, double figure, double limit, const QString& unit,
         const QString& remark = {});

// A row for `seconds` as a multiple of `baseSeconds`.
void RatioRow(const QString& work, double seconds, double baseSeconds, double limit,
              const QString& unit = "x");

}  // namespace bench
