// Without libFuzzer, a fuzzer reads each file that it is given once, as libFuzzer does with a
// finding, and says which one it is reading, so that the last line before a crash names it.

#include <QFile>

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    for (int at = 1; at < argc; ++at) {
        QFile file(QFile::decodeName(argv[at]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", argv[at]);
            return 1;
        }
        std::fprintf(stderr, "Reading %s\n", argv[at]);
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(input.constData(), std::size_t(input.size()));
    }
    return 0;
}
