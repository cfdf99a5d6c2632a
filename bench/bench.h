// Speed is shown as ratios within one run, so that the figures mean the same on any machine.
// Each folder here is one program that defines Measure().

#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace bench {

// Called with an application object, and with settings and temporary files in a folder of its own.
void Measure();

// The time that `work` takes: the least of `repeats` runs.
double Seconds(const std::function<void()>& work, int repeats = 1);

// The time of `work`, averaged over runs that take a tenth of a second together; `restore`, which
// is not timed, takes back what each run did before the next. A step of a millisecond timed once
// is mostly the clock; the least of many would be the one that no other program interrupted, which
// a step of seconds never is, so a ratio of the two would compare a quiet moment with a busy one.
// Each run starts with caches that hold other data, as they do when the user starts a command:
// else a small drawing would be timed in the cache where the run before left it, a large one from
// memory, and their ratio would tell the cache's size instead of the step's growth.
double AverageSeconds(const std::function<void()>& work, const std::function<void()>& restore);

// The middle one of `times`, or the mean of the two in the middle.
double Median(std::vector<double> times);

void Heading(const QString& title);

// A row of the table: `figure` should be at most `limit`. `remark` gives the times behind it.
void Row(const QString& work, double figure, double limit, const QString& unit,
         const QString& remark = {});

// A row for `seconds` as a multiple of `baseSeconds`.
void RatioRow(const QString& work, double seconds, double baseSeconds, double limit,
              const QString& unit = "x");

}  // namespace bench
