// dime_rw IN OUT: reads a drawing into Debian's dime, a peer that the benchmark measures ours
// against, and writes it out again. Prints the seconds of each: "read write".

#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/Output.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const auto start = Clock::now();
    dimeInput input;
    dimeModel model;
    if (!input.setFile(argv[1]) || !model.read(&input)) return 1;
    const double read = Since(start);
    const auto writing = Clock::now();
    dimeOutput output;
    if (!output.setFilename(argv[2]) || !model.write(&output)) return 1;
    std::printf("%.6f %.6f\n", read, Since(writing));
}
