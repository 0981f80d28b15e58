// The editor's entry point.
#include "Application.h"
#include "VersionOption.h"

int main(int argc, char** argv) {
    if (vdhpromo::PrintVersionIfAsked(argc, argv)) {
        return 0;
    }
    return vdhpromo::RunApplication(argc, argv);
}
