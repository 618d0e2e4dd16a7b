#pragma once
// Readable names of C++ types for logs and reports: "DrelkGame::ProcedurePreload" reads as
// "ProcedurePreload".
#include <string>
#include <typeinfo>

namespace Framework {

// The demangled name with namespaces and enclosing classes removed (template arguments kept).
std::string ShortTypeName(const std::type_info& type);

}  // namespace Framework
