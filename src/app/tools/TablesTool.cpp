// drelk-tables: compiles a table's text form to its byte form, and dumps either form as JSON rows.
//   drelk-tables compile ROWCLASS IN.txt OUT.bytes
//   drelk-tables dump ROWCLASS FILE
// Exit codes: 0 done, 1 bad table (file:line:column and the reason on stderr), 2 bad arguments.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "player/tables/GameTables.h"
#include "player/tables/TableFile.h"

namespace fs = std::filesystem;
using DrelkGame::TableFile;
using DrelkGame::TableFileError;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitBadTable = 1;
constexpr int ExitBadArguments = 2;

int Usage(std::string_view problem) {
    if (!problem.empty()) std::cerr << "drelk-tables: " << problem << "\n";
    std::cerr << "usage: drelk-tables compile ROWCLASS IN.txt OUT.bytes\n"
                 "       drelk-tables dump ROWCLASS FILE\n"
                 "ROWCLASS is a row class such as DRTasks.\n";
    return ExitBadArguments;
}

// A table file to read: a missing path is a bad argument (exit 2); a path that is there but is no
// readable file is a bad table (exit 1, with the reason).
std::optional<int> CheckInput(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return Usage("can not read " + path);
    if (!fs::is_regular_file(status)) {
        std::cerr << path << ": error: is not a table file ("
                  << (fs::is_directory(status) ? "a directory" : "not a regular file") << ")\n";
        return ExitBadTable;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

// Written aside and renamed, so an interrupted build never leaves half a table behind.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& data, std::string& problem) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            problem = "can not write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        problem = "can not rename " + temp.string() + " to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

int Report(const std::string& file, const TableFileError& e) {
    std::cerr << file;
    if (e.line > 0) std::cerr << ":" << e.line << ":" << e.column;
    std::cerr << ": error: " << e.message << "\n";
    return ExitBadTable;
}

int Compile(const DrelkGame::GameRowClass& rowClass, const std::string& in, const std::string& out) {
    if (auto bad = CheckInput(in)) return *bad;
    auto content = ReadFile(in);
    if (!content) return Report(in, {0, 0, "can not be read"});
    if (TableFile::IsByteForm(*content)) return Report(in, {0, 0, "is a byte table, not a text table"});
    std::string_view text(reinterpret_cast<const char*>(content->data()), content->size());
    std::vector<uint8_t> bytes;
    if (auto error = TableFile::Compile(rowClass, text, bytes)) return Report(in, *error);
    std::string problem;
    if (!WriteFile(out, bytes, problem)) {
        std::cerr << "drelk-tables: " << problem << "\n";
        return ExitBadTable;
    }
    return ExitOk;
}

int Dump(const DrelkGame::GameRowClass& rowClass, const std::string& file) {
    if (auto bad = CheckInput(file)) return *bad;
    auto content = ReadFile(file);
    if (!content) return Report(file, {0, 0, "can not be read"});
    TableFile::JsonRows rows;
    if (auto error = TableFile::Dump(rowClass, *content, rows)) return Report(file, *error);
    for (const auto& row : rows) {
        // Cells are bytes as written; anything that is not UTF-8 prints as U+FFFD, not as a failure.
        std::cout << row.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    std::cout.flush();
    return std::cout ? ExitOk : ExitBadTable;
}

}  // namespace

int main(int argc, char** argv) {
    // The framework logs a failed load too; the one line on stderr is ours.
    Engine::Log::SetStderr(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("");
    const std::string& command = args[0];
    size_t wanted = command == "compile" ? 4 : command == "dump" ? 3 : 0;
    if (wanted == 0) return Usage("unknown command '" + command + "'");
    if (args.size() != wanted) return Usage(command + " takes " + std::to_string(wanted - 1) + " arguments");
    const auto* rowClass = DrelkGame::FindGameRowClass(args[1]);
    if (!rowClass) return Usage("no row class '" + args[1] + "'");
    try {
        return command == "compile" ? Compile(*rowClass, args[2], args[3]) : Dump(*rowClass, args[2]);
    } catch (const std::exception& e) {
        // Whatever the input does, the tool answers with a reason, never an abort.
        std::cerr << args[2] << ": error: " << e.what() << "\n";
        return ExitBadTable;
    }
}
