#pragma once
// A PostgreSQL of the test's own (tests/support/scratch_postgres.sh): started on first use in a
// folder under /tmp, reached through a socket there, stopped when the test program ends (or dies).
// Where PostgreSQL is not installed, Uri() is empty and Missing() says why in one line.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

class ScratchPostgres {
  public:
    // The one of this test program.
    static ScratchPostgres& Shared() {
        static ScratchPostgres pg;
        return pg;
    }
    ~ScratchPostgres() {
        if (!m_Uri.empty()) Run("stop " + m_Dir);
    }
    const std::string& Uri() const { return m_Uri; }
    const std::string& Missing() const { return m_Missing; }
    // A new empty database; its URI, or "" on failure.
    std::string NewDatabase() {
        if (m_Uri.empty()) return {};
        return Run("createdb " + m_Dir + " t" + std::to_string(++m_Databases));
    }
    static std::string Script() {
        return (std::filesystem::path(DRELK_FIXTURES).parent_path() / "support" / "scratch_postgres.sh")
            .string();
    }

  private:
    ScratchPostgres() {
        m_Dir = "/tmp/drelk-pg-" + std::to_string(getpid()) + "-" + std::to_string(std::rand() % 100000);
        int status = 0;
        m_Uri = Run("start " + m_Dir + " " + std::to_string(getpid()), &status);
        if (status == 77)
            m_Missing = "PostgreSQL is not installed here: its tests are skipped";
        else if (m_Uri.empty())
            m_Missing = "the test's PostgreSQL did not start";
    }
    // The script's first line of output; its exit status in `status`.
    std::string Run(const std::string& args, int* status = nullptr) {
        std::string out;
        FILE* p = popen(("bash " + Script() + " " + args).c_str(), "r");
        if (!p) return out;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        int rc = pclose(p);
        if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        if (rc != 0) return {};
        if (auto nl = out.find('\n'); nl != std::string::npos) out.resize(nl);
        return out;
    }
    std::string m_Dir, m_Uri, m_Missing;
    int m_Databases = 0;
};

}  // namespace TestSupport
