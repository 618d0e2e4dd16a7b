#include "app/driver/Driver.h"

int main(int argc, char** argv) { return Drelk::Driver::Main(argc, argv); }
