#include "foundations/io/FileLogHelper.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"
#include "foundations/io/LogSecretFilter.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {
namespace {

namespace fs = std::filesystem;

std::string InPersistent(const char* name) {
    std::string p = (fs::path(Engine::Application::persistentDataPath()) / name).string();
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

FileLogHelper::LogType TypeOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Error:
            return FileLogHelper::LogType::Error;
        case Engine::LogLevel::Warning:
            return FileLogHelper::LogType::Warning;
        default:
            return FileLogHelper::LogType::Log;
    }
}

}  // namespace

FileLogHelper::FileLogHelper(size_t maxBytes)
    : CurrentLogPath(InPersistent("current.log")),
      PreviousLogPath(InPersistent("previous.log")),
      m_MaxBytes(std::max<size_t>(maxBytes, 256)) {
    LogSecretFilter::Install();
    {
        std::lock_guard lock(m_Mutex);
        Rotate();
    }
    m_Sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view message) {
        OnLogMessageReceived(message, std::nullopt, TypeOf(level));
    });
}

FileLogHelper::~FileLogHelper() {
    Engine::Log::RemoveSink(m_Sink);
    std::lock_guard lock(m_Mutex);
    if (m_File) std::fclose(m_File);
    m_File = nullptr;
}

void FileLogHelper::Write(Framework::LogLevel level, std::string_view message) {
    m_Default.Write(level, message);
}

void FileLogHelper::Register() {
    Framework::Log::RegisterHelper(kTypeName, [] { return std::make_unique<FileLogHelper>(); });
}

const char* FileLogHelper::TypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

// Called with the mutex held. Errors are ignored: logging must never take the game down, and
// this runs inside the engine log, so it cannot log its own failures.
void FileLogHelper::Rotate() {
    if (m_File) std::fclose(m_File);
    m_File = nullptr;
    std::error_code ec;
    fs::remove(PreviousLogPath, ec);
    if (fs::exists(CurrentLogPath, ec)) fs::rename(CurrentLogPath, PreviousLogPath, ec);
    m_Bytes = 0;
}

// Called with the mutex held. The cap is reached within this run: this run's file begins again,
// so the previous run's file stays whole for whoever reads it after a crash.
void FileLogHelper::StartOver() {
    if (m_File) std::fclose(m_File);
    m_File = std::fopen(CurrentLogPath.c_str(), "wbe");
    m_Bytes = 0;
    if (!m_File) return;
    std::string note = "[" + DateTime::Now().ToString() +
                       "][Warning] the earlier records of this run were dropped at the size cap\n"
                       "<Empty StackTrace>\n";
    if (std::fwrite(note.data(), 1, note.size(), m_File) == note.size()) m_Bytes = note.size();
}

bool FileLogHelper::OpenCurrent() {
    if (m_File) return true;
    m_File = Engine::SafeFile::OpenAppendStream(CurrentLogPath);
    if (!m_File) return false;
    std::error_code ec;
    auto size = fs::file_size(CurrentLogPath, ec);
    m_Bytes = ec ? 0 : static_cast<size_t>(size);
    return true;
}

void FileLogHelper::OnLogMessageReceived(std::optional<std::string_view> message,
                                         std::optional<std::string_view> stackTrace, LogType type) {
    std::string record = "[" + DateTime::Now().ToString() + "][" + TypeName(type) + "] ";
    record += message ? LogSecretFilter::Mask(*message) : std::string("<Empty Message>");
    record += '\n';
    record += stackTrace ? LogSecretFilter::Mask(*stackTrace) : std::string("<Empty StackTrace>");
    record += '\n';
    if (record.size() > m_MaxBytes / 2) {  // one huge message is cut, never let past the cap
        record.resize(m_MaxBytes / 2 - 1);
        record += '\n';
    }
    std::lock_guard lock(m_Mutex);
    if (m_Bytes > 0 && m_Bytes + record.size() > m_MaxBytes) StartOver();
    if (!OpenCurrent()) return;
    if (std::fwrite(record.data(), 1, record.size(), m_File) == record.size()) m_Bytes += record.size();
    std::fflush(m_File);
}

}  // namespace DrelkGame
