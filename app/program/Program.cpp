// The editor's entry point.
#include "Application.h"

int main(int argc, char** argv) {
    return vdhpromo::RunApplication(argc, argv);
}
