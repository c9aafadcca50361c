/*
 * Runs the sample app in the desktop host, whose result becomes the exit code.
 */
#include "host/Desktop.h"
#include "tests/sample/SampleApp.h"

int main(int argc, char** argv)
{
    return host::RunOnDesktop(argc, argv, std::make_unique<SampleApp>());
}
