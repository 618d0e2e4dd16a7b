#pragma once
// The game's procedures, added to the framework's procedure component before its first frame,
// with ProcedureLaunch as the entrance.
namespace Framework {
class ProcedureComponent;
}

namespace DrelkGame {

// False (logged) when the procedures could not be added (the machine runs already).
bool AddGameProcedures(Framework::ProcedureComponent& procedures);

}  // namespace DrelkGame
