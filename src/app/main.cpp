/*
 * Hands the command line to the driver and returns its result.
 */
#include "app/driver/Driver.h"

int main(int argc, char** argv) {
    return DrelkGame::Driver::Main(argc, argv);
}
