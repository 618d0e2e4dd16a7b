#include "app/driver/Driver.h"
namespace Drelk {
int Driver::Main(int, char**) { return 0; }
}  // namespace Drelk
