// The desktop module's executable: its start is in libKinuModule (main.cpp),
// so the module is not carried a second time beside the library.

#include "desktop_main.h"

int main(int argc, char *argv[]) {
    kinu::runDesktopModule(argc, argv);
}
