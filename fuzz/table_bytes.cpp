// A data table in its byte form (what the game loads from data/tables/*.bytes): the first byte
// picks one of the row classes, the rest is the file, read through the framework's table reader.
#include "fuzz/FuzzSupport.h"
#include "player/tables/GameTables.h"
#include "player/tables/TableFile.h"

using namespace DrelkGame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool registered = (Fuzz::Setup(false), RegisterGameTables(), true);
    (void)registered;
    if (size == 0) return 0;
    auto classes = GameRowClasses();
    const GameRowClass& rowClass = classes[data[0] % classes.size()];
    TableFile::JsonRows rows;
    TableFile::ReadBytes(rowClass, std::span<const uint8_t>(data + 1, size - 1), rows);
    rows.clear();
    TableFile::Dump(rowClass, std::span<const uint8_t>(data + 1, size - 1), rows);
    return 0;
}
