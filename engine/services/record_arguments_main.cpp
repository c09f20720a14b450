// A stand-in for the browser launcher in tests: writes each argument it got on a line of the file
// named by QE_RECORD_ARGUMENTS_TO, so a test can see exactly how it was started.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* target = std::getenv("QE_RECORD_ARGUMENTS_TO");
    if (!target) return 2;
    std::FILE* out = std::fopen(target, "w");
    if (!out) return 3;
    std::fprintf(out, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 0;
}
