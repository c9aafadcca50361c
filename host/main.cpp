#include "host/Desktop.h"

int main(int argc, char** argv)
{
    return host::RunOnDesktop(argc, argv, engine::createApplication());
}
