#include <cstdio>
#include <string>

#include "platform/DevicePath.h"
#include "tools/install/Installation.h"

int main() {
    std::string problem;
    if (!installDevice(problem)) {
        std::fprintf(stderr, "korvalis-install: %s\n", problem.c_str());
        return 1;
    }
    std::printf("Korvalis is installed in %s\n", deviceRoot().c_str());
    return 0;
}
