// A data table in its text form, as the build compiles it and the game reads it: the first byte
// picks one of the row classes, the rest is the file. Compiled text is read back through the
// framework's own table reader.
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
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<uint8_t> bytes;
    if (auto error = TableFile::Compile(rowClass, text, bytes)) {
        // Text that reads but whose byte form does not read back the same: writer and reader disagree.
        if (error->line == 0) __builtin_trap();
        return 0;
    }
    TableFile::JsonRows rows;
    TableFile::Dump(rowClass, bytes, rows);
    return 0;
}
